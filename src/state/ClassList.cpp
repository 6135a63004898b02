/*
 * Holds the class list and the selected row as state shared by every function here. Loading
 * rebuilds the list and resets the selection, so a reference or pointer to an entry obtained
 * earlier must not be used after the next load.
 */
#include "state/ClassList.h"

#include "state/GameState.h"

namespace pelto::state {
namespace {

// The game's own classes come first in the list and stay as they ship.
constexpr int kBuiltInClasses = 7;

std::vector<ClassListEntry> classes;
int selectedRow = 0;  // counted from 1; 0 = none

std::string rowText(const ClassData& data) {
    std::string row = data.Class.ClassName + "|" + std::to_string(data.Class.Days) + "日";
    for (const Student& s : data.Students) row += "|" + s.Name;
    return row;
}

}  // namespace

const std::vector<ClassListEntry>& LoadClass() {
    classes.clear();
    for (const std::string& file : state::listClassFiles()) {
        // The empty prefix selects the plain section names "DATA" and "Number1" onwards, and the
        // size limit of a class file.
        state::ClassReading read = state::ReadClassFile((state::classFolder() / file).string(), "");
        classes.push_back({file, read.data.Class.ClassName, rowText(read.data), std::move(read.result)});
    }
    selectedRow = classes.empty() ? 0 : 1;
    return classes;
}

const std::vector<ClassListEntry>& LoadedClasses() { return classes; }

bool SelectClassRow(int row) {
    // A row outside the list becomes 0, which keeps the row - 1 index in SelectedClass within
    // bounds.
    selectedRow = row >= 1 && row <= static_cast<int>(classes.size()) ? row : 0;
    return SelectedClassEditable();
}

int SelectedRow() { return selectedRow; }

const ClassListEntry* SelectedClass() {
    return selectedRow == 0 ? nullptr : &classes[static_cast<std::size_t>(selectedRow - 1)];
}

bool SelectedClassEditable() { return selectedRow > kBuiltInClasses; }

}  // namespace pelto::state
