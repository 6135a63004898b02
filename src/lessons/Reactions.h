#pragma once

#include "base/Fixed.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelto::lessons {

// One facial expression: the word, the pose rows of eyes, brows and mouth in
// the face-part pictures, and the phrases a student says with this face.
struct Expression {
    std::string Name;
    int MePose = 0;
    int MayuPose = 0;
    int KuchiPose = 0;
    std::vector<std::string> Phrases;
};

// The nine expressions, in the order phrases are looked up.
const std::vector<Expression>& ExpressionTable();
// The expression of this word; none for a word that names no expression.
const Expression* ExpressionNamed(std::string_view name);
// The 29 phrase groups: each lists one kind of remark from its roughest to
// its most polite or keen wording (2 to 8 variants).
const std::vector<std::vector<std::string>>& PhraseGroups();

// Both tables are built from their stored texts once, at program start (or
// on first use, whichever comes first), and never change.
void BuildExpressionTable();
void BuildPhraseGroups();

// The variant of a phrase that suits a student's attitude: rough speech at
// low attitude, polite or keen speech at high attitude. A phrase in no group
// comes back unchanged (with its ";" line breaks removed).
std::string PhraseVariant(std::string_view text, base::Fixed attitude);

// The expression word of a shown phrase, found by what it says: its line
// breaks and punctuation (! ！ ? ？ 。 、) left out. "" when no expression
// holds it, and the face then keeps its pose.
std::string ExpressionOf(std::string_view text);

// The learning-gain curve of the lessons: the chance in percent (1..100)
// that a student with value v learns from the subject mode (a Subject of
// MenuWords.h: 0 基礎, 1 応用, 2 色々), by how well the value suits it.
// Draws nothing.
int LearningGainPercent(base::Fixed v, int mode);

// One draw of that chance: 0 on a miss, (percent + 100) / 100 on a hit
// (1.01..2.00). Always takes one draw of the generator.
float LearningGain(base::Fixed v, int mode);

}  // namespace pelto::lessons
