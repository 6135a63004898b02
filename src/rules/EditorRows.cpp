#include "rules/EditorRows.h"

#include "base/Fixed.h"
#include "base/Numbers.h"
#include "state/ClassFile.h"
#include "base/Text.h"

namespace pelto::editor {

std::string studentSection(int index) { return "Number" + std::to_string(index + 1); }

std::string editorRowText(int index, std::string_view key) {
    std::string k(key);
    return studentSection(index) + "|" + k + "|" + k + "|" + core::studentValueText(core::GetStudentData(index, key));
}

EditEffect applyEditedValue(core::Student& student, std::string_view key, std::string_view text) {
    double number = core::readNumber(text);
    if (int* face = faceValue(student.Face, key)) {
        *face = core::limitedFaceValue(number);
        return EditEffect::Face;
    }
    if (platform::equalsIgnoreCase(key, "音声")) {
        student.Voice = core::roundHalfEven(number);
        return EditEffect::Voice;
    }
    // The stepping keys start from the record: a typed ability goes there too,
    // so Right after typing 50 gives 51, not one more than the loaded value.
    if (core::Fixed* ability = abilityValue(student, key)) {
        *ability = core::Fixed::fromDouble(number);
        return EditEffect::Ability;
    }
    return EditEffect::None;
}

}  // namespace pelto::editor
