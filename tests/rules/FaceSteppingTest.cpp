/*
 * Tests for two parts of the face and student editor: stepping values by key, picker or seed, and
 * writing typed text into a student record. Expected values are written out by hand or built from
 * a copy of the input, so a changed field that should have stayed put also fails. Random faces are
 * tested in two ways: by repeating a seed, and by scripting each draw so that one face can be
 * predicted field by field.
 */
#include "rules/EditorRows.h"
#include "rules/FaceStepping.h"

#include "state/GameState.h"
#include "platform/screen/Input.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace pelto::rules {
namespace {

using platform::Key::Down;
using platform::Key::Left;
using platform::Key::Right;
using platform::Key::Up;

// The draw that makes RandomRange(low, high) give `value`.
float drawFor(int value, int low, int high) {
    // The added half aims at the middle of the value's slot, so float rounding cannot tip it into
    // a neighbour. For 9 in 0..63 the draw is 9.5 / 64, about 0.148, and 0.148 * 64 lands between
    // 9 and 10.
    return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(high - low + 1);
}

TEST(FaceSteppingTest, StepWrapsRoundEachEndOneUnitAtATime) {
    struct Case {
        int value, step, min, max, expected;
    };
    // A step of 3 from 69 in 0..70 goes 70, 0, 1: the wrap uses up one unit, as 0 and 70 are
    // separate values.
    const Case cases[] = {
        {63, 1, 0, 63, 0},   {0, -1, 0, 63, 63}, {-8, -1, -8, 8, 8}, {8, 1, -8, 8, -8},
        {69, 3, 0, 70, 1},   {5, 0, 0, 63, 5},   {99, 0, 0, 63, 99},  // no step: even out of range
        {99, 1, 0, 63, 0},                                               // a step brings it back
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepWrap(c.value, c.step, c.min, c.max), c.expected)
            << c.value << " by " << c.step << " in " << c.min << ".." << c.max;
    }
    // One step is a whole point, 10000 units, so the fraction survives: 35.5 becomes 36.5.
    EXPECT_EQ(stepWrap(base::Fixed::fromUnits(355000), 1, base::Fixed(0), base::Fixed(80)),
              base::Fixed::fromUnits(365000));
    EXPECT_EQ(stepWrap(base::Fixed(0), -1, base::Fixed(0), base::Fixed(80)), base::Fixed(80));
}

TEST(FaceSteppingTest, ArrowKeysStepTypesOrMoveParts) {
    struct Case {
        const char* part;
        int key;
        bool shift;
        const char* row;    // the grid row rewritten, "" for none
        const char* value;
    };
    const Case cases[] = {
        {"髪", Right, false, "髪", "0"},     // 63 wraps to 0
        {"髪", Left, false, "髪", "62"},
        {"髪", Up, true, "髪Y", "8"},        // -8 wraps to 8
        {"髪", Left, true, "", ""},          // hair has no sideways offset
        {"目", Right, true, "目X", "3"},
        {"眼鏡", Down, true, "眼鏡Y", "1"},
        {"ETC", Left, true, "ETCX", "-1"},
        {"知能", Left, false, "知能", "80"},  // 0 wraps to 80, above what typing allows
        {"態度", Right, false, "態度", "36.5"},
        {"名前", Right, false, "", ""},
        {"音声", Left, false, "", ""},
        {"髪", 'A', false, "", ""},          // not an arrow: nothing steps
    };
    for (const Case& c : cases) {
        state::Student s;
        // 63 and -8 sit at the ends of their ranges, so a single key press in the table has to
        // wrap.
        s.Face.Kami = 63;
        s.Face.KamiY = -8;
        s.Face.MeX = 2;
        // Both poses start away from 0; otherwise the reset checked after each key would pass
        // without anything happening.
        s.Face.MePose = 3;
        s.Face.KuchiPose = 2;
        s.Attitude = base::Fixed::fromUnits(355000);
        s.Voice = -100;
        // FacesChange edits the student in place, so the copy has to be taken before the call.
        const state::Student before = s;
        std::optional<SteppedRow> row = FacesChange(s, c.part, c.key, c.shift);
        SCOPED_TRACE(std::string(c.part) + " key " + std::to_string(c.key) + (c.shift ? " with Shift" : ""));
        if (c.row[0] == '\0') {
            EXPECT_FALSE(row.has_value());
            EXPECT_EQ(s.Face.Kami, before.Face.Kami);
            EXPECT_EQ(s.Voice, before.Voice);
        } else {
            // A fatal check, because the next lines dereference the optional.
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(row->key, c.row);
            EXPECT_EQ(row->value, c.value);
        }
        // Any key brings the face back to its plain expression.
        EXPECT_EQ(s.Face.MePose, 0);
        EXPECT_EQ(s.Face.KuchiPose, 0);
    }
}

TEST(FaceSteppingTest, PickerOffersEveryTypeOfOnePartOnThePlainFace) {
    state::FaceParts face;
    face.Kami = 12;
    face.Me = 40;
    face.MePose = 2;
    std::vector<state::FaceParts> candidates = pickerCandidates(face, "目");
    ASSERT_EQ(candidates.size(), static_cast<std::size_t>(kPickerFaceCount));
    for (int k = 0; k < kPickerFaceCount; ++k) {
        // Starting from the given face proves that the hair, 12, is carried into every candidate
        // and only the eye type and its pose differ.
        state::FaceParts expected = face;
        expected.Me = k;
        expected.MePose = 0;
        EXPECT_EQ(candidates[static_cast<std::size_t>(k)], expected) << k;
    }
    // Offset rows such as 目Y and rows that are no face part give an empty list.
    EXPECT_TRUE(pickerCandidates(face, "目Y").empty());
    EXPECT_TRUE(pickerCandidates(face, "名前").empty());
}

TEST(FaceSteppingTest, OneSeedAlwaysGivesTheSameFaces) {
    std::vector<state::FaceParts> first = MakeRandomFaces(123, nullptr);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kRandomFaceCount));
    platform::RandomRange(0, 1000);  // whatever was drawn in between
    // A run with another seed comes between the two runs of 123, so equal faces cannot come from
    // leftover generator state.
    MakeRandomFaces(124, nullptr);
    EXPECT_EQ(MakeRandomFaces(123, nullptr), first);
    EXPECT_NE(MakeRandomFaces(124, nullptr), first);
}

TEST(FaceSteppingTest, ResemblingFacesRedrawOnlyWhatTheirChancesPick) {
    state::FaceParts like;
    like.Rinkaku = 1;
    like.Kami = 2;
    like.KamiY = 5;  // never redrawn
    like.MayuX = 2;
    const float no = 0.9f;
    const float yes = 0.1f;  // below 1/4 and 1/3
    // Draws are used up in this order, so adding, dropping or moving a draw in the generator
    // shifts the meaning of all that follow. A failed chance takes one entry, a passed one also
    // takes the value: 鼻Y draws 6 from 0..6, which stands for +3.
    platform::ScriptedDraws draws({
        yes, drawFor(9, 0, 63),                       // 輪郭
        no, no, no, no, no,                           // 髪 眉 鼻 口 目
        drawFor(2, 0, 190), drawFor(7, 0, 30),        // glasses
        drawFor(0, 0, 199),                           // no extra item
        yes, drawFor(6, 0, 6), no, no, no,            // 鼻Y +3
        yes, drawFor(1, 0, 3), no,                    // 目X 1, 眉X kept
    });
    // Only the first face is compared, since the script describes just one.
    state::FaceParts face = MakeRandomFaces(1, &like).front();
    state::FaceParts expected = like;
    expected.Rinkaku = 9;
    expected.Megane = 7;
    expected.HanaY = 3;
    expected.MeX = 1;
    EXPECT_EQ(face, expected);
}

TEST(FaceSteppingTest, SeedButtonsWrapWithinTheSeedRange) {
    // Going up from the top skips 0 and lands on 1, while going down from 0 still reaches 65535.
    EXPECT_EQ(nextSeed(65535), 1);
    EXPECT_EQ(nextSeed(10), 11);
    EXPECT_EQ(previousSeed(0), 65535);
    EXPECT_EQ(previousSeed(10), 9);
}

TEST(EditorRowsTest, EditedValuesReachTheRecordAsTheGameReadsThem) {
    state::Student s;
    EXPECT_EQ(applyEditedValue(s, "髪", "12.5"), EditEffect::Face);
    EXPECT_EQ(s.Face.Kami, 12);  // halves go to the even neighbour
    EXPECT_EQ(applyEditedValue(s, "目X", "abc"), EditEffect::Face);
    EXPECT_EQ(s.Face.MeX, 0);
    // Typed face values stay within what a loaded class may hold.
    applyEditedValue(s, "髪", "2000000000");
    EXPECT_EQ(s.Face.Kami, 9999);
    // Twenty digits overflow even a 64-bit integer, yet the value must end at the lower limit with
    // its sign kept.
    applyEditedValue(s, "目X", "-99999999999999999999");
    EXPECT_EQ(s.Face.MeX, -9999);
    EXPECT_EQ(applyEditedValue(s, "音声", "-3000"), EditEffect::Voice);
    EXPECT_EQ(s.Voice, -3000);
    EXPECT_EQ(applyEditedValue(s, "知能", "55.5"), EditEffect::Ability);
    EXPECT_EQ(s.IQ, base::Fixed::fromUnits(555000));
    EXPECT_EQ(applyEditedValue(s, "名前", "タロウ"), EditEffect::None);
    EXPECT_EQ(s.Name, "");
}

TEST(EditorRowsTest, RowsCarryTheStudentsValuesUnderTheirSections) {
    state::Student s;
    s.IQ = base::Fixed::fromUnits(355000);
    s.Face.MeY = -2;
    // The index counts from 0 and the section from 1, so student 1 is Number2.
    EXPECT_EQ(editorRowText(1, s, "知能"), "Number2|知能|知能|35.5");
    EXPECT_EQ(editorRowText(5, s, "目Y"), "Number6|目Y|目Y|-2");
    ASSERT_EQ(kEditorRows.size(), 24u);
    EXPECT_EQ(kEditorRows.front().key, "名前");
    EXPECT_EQ(kEditorRows.back().key, "ETCY");
}

}  // namespace
}  // namespace pelto::rules
