#pragma once

#include "state/ClassFile.h"

#include <string>
#include <vector>

namespace pelto::state {

// One row of the start screen's class list: a class file of the class folder.
struct ClassListEntry {
    std::string file;              // the file name inside the class folder
    std::string name;              // the class's name ("さくら組"), "" when unreadable
    std::string row;               // "さくら組|5日|" and the six names, "|"-separated
    state::ClassLoadResult read;  // whether the class can be played
};

// Reads every class file of the class folder, in the list's order, and keeps
// the list for the start menu; the game state is not touched. Reading goes
// on past a broken file; its row shows what could be read, the rest empty.
// Afterwards the first row is selected (none when the list is empty).
const std::vector<ClassListEntry>& LoadClass();
// The list as LoadClass last read it.
const std::vector<ClassListEntry>& LoadedClasses();

// The player selected row `row` of the class list (counted from 1). True
// when that class may be edited: the first seven classes are the game's own
// and cannot be.
bool SelectClassRow(int row);

// The selected row (counted from 1; 0 when the list is empty) and its
// class, or nullptr.
int SelectedRow();
const ClassListEntry* SelectedClass();
bool SelectedClassEditable();

}  // namespace pelto::state
