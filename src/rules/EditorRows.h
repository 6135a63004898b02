#pragma once

#include "state/Student.h"

#include <array>
#include <string>
#include <string_view>

namespace pelto::rules {

// One row of a student's grid in the class editor: the key (also the label
// and the INI key), the label's colour as a grid colour text ("&H"
// blue-green-red), and whether typed values are held within 0..70.
struct EditorRow {
    std::string_view key;
    std::string_view labelColor;
    bool limited = false;
};

// The 24 rows of every student's grid, in the order they are shown and saved.
inline constexpr std::array<EditorRow, 24> kEditorRows = {{
    {"名前", "&HAAAAAA"},
    {"知能", "&HFFFF00", true},
    {"態度", "&HFFFF00", true},
    {"意欲", "&HFFFF00", true},
    {"音声", "&HFF00FF"},
    {"癖", "&HAAAAAA"},
    {"輪郭", "&HFF99FF"},
    {"髪", "&HFF99FF"},
    {"眉", "&HFF99FF"},
    {"目", "&HFF99FF"},
    {"鼻", "&HFF99FF"},
    {"口", "&HFF99FF"},
    {"眼鏡", "&HFF99FF"},
    {"ETC", "&HFF99FF"},
    {"髪Y", "&HAAAAAA"},
    {"眉X", "&HAAAAAA"},
    {"眉Y", "&HAAAAAA"},
    {"目X", "&HAAAAAA"},
    {"目Y", "&HAAAAAA"},
    {"鼻Y", "&HAAAAAA"},
    {"口Y", "&HAAAAAA"},
    {"眼鏡Y", "&HAAAAAA"},
    {"ETCX", "&HAAAAAA"},
    {"ETCY", "&HAAAAAA"},
}};

// The habits offered in the 癖 row's drop-down list.
inline constexpr std::string_view kHabitChoices = "なし/睡眠不足/貧乏ゆすり/瞬き/おしゃべり";

// The class file section of student index 0..5: "Number1".."Number6".
std::string studentSection(int index);

// The grid row of student index for a key: section|key|key|value, the value
// being the student's current value as text.
std::string editorRowText(int index, const state::Student& student, std::string_view key);

// What a committed grid edit changed in the student's record.
enum class EditEffect { None, Ability, Face, Voice };

// Puts an edited value into the student's record: the face values and 音声
// as the text's number rounded to a whole number (a text that is not a
// number gives 0), 知能/態度/意欲 as the number itself. 名前 and 癖 live only
// in the grid row until the class is saved.
EditEffect applyEditedValue(state::Student& student, std::string_view key, std::string_view text);

}  // namespace pelto::rules
