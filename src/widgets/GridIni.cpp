#include "base/FileLimits.h"
#include "base/Ini.h"
#include "widgets/GridModel.h"
#include "base/RowText.h"
#include "base/Files.h"
#include "base/Text.h"

// The grid's rows written to and read from an INI file: field 0 of a row is
// the section, field 1 the key; SaveIni writes field 3 (a "3=なし" choice
// keeps only what stands before "="), LoadIni puts the value back as field 3.
// The file is read once and written once, not once per row. The one file a
// grid edits is a class file (the editor's student), read within its limit.

namespace pelto::widgets {

namespace {

std::string trimmed(std::string_view text) { return std::string(base::trimBlanks(text)); }

}  // namespace

bool GridModel::SaveIni(std::string_view wkFileName) {
    if (!wkFileName.empty()) iniFileName_ = wkFileName;
    if (iniFileName_.empty()) return true;
    base::IniFile file(iniFileName_, base::kClassFileLimit);
    return !writeRows(file) || file.save();
}

bool GridModel::writeRows(base::IniFile& file) const {
    bool changed = false;
    for (int r = 1; r <= rows_; ++r) {
        std::vector<std::string> fields = base::splitFields(GetList(r));
        for (std::string& field : fields) field = trimmed(field);
        std::string& last = fields.back();
        if (std::size_t eq = last.find('='); eq != std::string::npos) last = trimmed(last.substr(0, eq));
        // A row without a section, key and value (an empty row made with
        // Insert) is skipped; the other rows are still written.
        if (fields.size() < 4 || fields[0].empty() || fields[1].empty()) continue;
        changed = file.set(fields[0], fields[1], fields[3]) || changed;
    }
    return changed;
}

void GridModel::LoadIni(std::string_view wkFileName) {
    if (!wkFileName.empty()) iniFileName_ = wkFileName;
    if (iniFileName_.empty() || !base::FileExists(iniFileName_)) return;
    base::IniFile file(iniFileName_, base::kClassFileLimit);
    for (int r = 1; r <= rows_; ++r) {
        std::vector<std::string> fields = base::splitFields(GetList(r));
        if (fields.size() < 3) continue;  // no section and key: left as it is
        std::string value = file.get(trimmed(fields[0]), trimmed(fields[1]));
        items_[static_cast<std::size_t>(r)] = fields[0] + "|" + fields[1] + "|" + fields[2] + "|" + value;
    }
}

}  // namespace pelto::widgets
