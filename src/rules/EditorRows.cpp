#include "rules/EditorRows.h"

#include "base/Fixed.h"
#include "base/Numbers.h"
#include "state/ClassFile.h"
#include "base/Text.h"

namespace pelto::rules {

std::string studentSection(int index) { return "Number" + std::to_string(index + 1); }

std::string editorRowText(int index, const state::Student& student, std::string_view key) {
    std::string k(key);
    return studentSection(index) + "|" + k + "|" + k + "|" + state::studentValueText(state::GetStudentData(student, key));
}

EditEffect applyEditedValue(state::Student& student, std::string_view key, std::string_view text) {
    double number = base::readNumber(text);
    if (int* face = faceValue(student.Face, key)) {
        *face = state::limitedFaceValue(number);
        return EditEffect::Face;
    }
    if (base::equalsIgnoreCase(key, "音声")) {
        student.Voice = base::roundHalfEven(number);
        return EditEffect::Voice;
    }
    // The stepping keys start from the record: a typed ability goes there too,
    // so Right after typing 50 gives 51, not one more than the loaded value.
    if (base::Fixed* ability = abilityValue(student, key)) {
        *ability = base::Fixed::fromDouble(number);
        return EditEffect::Ability;
    }
    return EditEffect::None;
}

}  // namespace pelto::rules
