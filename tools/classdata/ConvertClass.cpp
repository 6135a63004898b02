// Converts one shipped class from its UTF-8 source file to the CP932 file the
// game's class folder holds, then reads it back the way the game does. Any
// problem stops the build with a message that names the file: a class that
// does not load would otherwise only show up as a broken row in the list.
//
//     pelto-convert-class <source.ini> <target.ini>

#include "base/CommandLine.h"
#include "base/FileLimits.h"
#include "state/GameState.h"
#include "state/ClassFile.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace pelto;

int fail(const std::string& source, const std::string& reason) {
    std::cerr << "pelto-convert-class: " << source << ": " << reason << '\n';
    return 1;
}

// Where the first character CP932 cannot store sits, for the error message.
std::string firstUnstorable(const std::string& text) {
    int line = 1;
    for (const std::string& character : base::splitCharacters(text)) {
        if (character == "\n") ++line;
        if (!base::utf8ToCp932(character)) return "line " + std::to_string(line) + ": \"" + character + "\"";
    }
    return "somewhere";
}

// The shipped classes must be playable as they are: values inside the
// student bounds and four to seven days.
std::string unplayable() {
    const state::GameState& st = state::state();
    if (st.Class.Days < 4 || st.Class.Days > 7) return "日数 must be 4..7";
    for (const state::Student& s : st.Students) {
        if (s.IQ < 0 || s.Attitude < 0 || s.Attitude > 200 || s.Motivation < 0 || s.Motivation > 150) {
            return s.Name + ": 知能 0 and up, 態度 0..200, 意欲 0..150";
        }
    }
    return {};
}

int convert(const std::string& source, const std::string& target) {
    std::optional<std::string> bytes = base::readFileBytes(source, base::kClassFileLimit);
    if (!bytes) return fail(source, "missing or unreadable");
    base::DecodedText decoded = base::decodeText(*bytes);
    bool ascii = std::all_of(bytes->begin(), bytes->end(), [](char c) { return (c & 0x80) == 0; });
    if (decoded.encoding == base::TextEncoding::Cp932 && !ascii) return fail(source, "not valid UTF-8");
    std::optional<std::string> cp932 = base::utf8ToCp932(decoded.text);
    if (!cp932) return fail(source, "CP932 cannot store the character at " + firstUnstorable(decoded.text));

    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    if (!base::writeFileAtomically(target, *cp932)) return fail(source, "cannot write " + target);

    state::ClassLoadResult loaded = state::GetClassData(target, "");
    std::string problem = loaded.ok ? unplayable() : loaded.message();
    if (!problem.empty()) {
        // Without the target the next build tries again instead of keeping it.
        std::filesystem::remove(target, ec);
        return fail(source, problem);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-convert-class <source.ini> <target.ini>\n";
    if (base::answeredHelpOrVersion(argc, argv, "pelto-convert-class", kUsage)) return 0;
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    return convert(argv[1], argv[2]);
}
