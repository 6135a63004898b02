#include "state/SuspendFile.h"

#include "state/GameReach.h"

#include "base/Digest.h"
#include "state/ClassFile.h"
#include "base/FileLimits.h"
#include "base/Ini.h"
#include "base/Numbers.h"
#include "state/SavedFields.h"
#include "base/Files.h"
#include "platform/Random.h"
#include "base/Report.h"

namespace pelto::state {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "SAVE";
constexpr const char* kRandom = "RANDOM";
// The generator's state is some 6.7 KB of numbers; a value is read back
// through 254 bytes at most, so it is cut into parts between the numbers.
constexpr std::size_t kPartBytes = 200;

const char* pointWord(SavePoint point) { return point == SavePoint::Morning ? "MORNING" : "ACTIVITY"; }

std::optional<int> wholeNumber(const std::string& text, int low, int high) {
    std::optional<std::int64_t> value = base::readExactWholeNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

bool writeRandom(base::IniFile& file, const std::string& state, std::string& problem) {
    int parts = 0;
    for (std::size_t at = 0; at < state.size(); ++parts) {
        std::size_t end = at + kPartBytes >= state.size() ? state.size() : state.rfind(' ', at + kPartBytes);
        if (end == std::string::npos || end <= at) end = std::min(state.size(), at + kPartBytes);
        if (!putValue(file, kRandom, "PART" + std::to_string(parts + 1), state.substr(at, end - at), problem)) {
            return false;
        }
        at = end < state.size() && state[end] == ' ' ? end + 1 : end;
    }
    return putValue(file, kRandom, "PARTS", std::to_string(parts), problem);
}

std::optional<std::string> readRandom(const base::IniFile& file) {
    std::optional<int> parts = wholeNumber(file.get(kRandom, "PARTS"), 1, 200);
    if (!parts) return std::nullopt;
    std::string state;
    for (int k = 1; k <= *parts; ++k) {
        std::string part = file.get(kRandom, "PART" + std::to_string(k));
        if (part.empty()) return std::nullopt;
        if (!state.empty()) state += ' ';
        state += part;
    }
    if (!platform::isRandomState(state)) return std::nullopt;
    return state;
}

// The days the class file gives. A class named ランダム draws its students
// at every reading; the generator is put back as it was, so that looking at
// a save takes nothing from the game's sequence.
int classFileDays(const fs::path& classFile) {
    const std::string generator = platform::randomState();
    const int days = ReadClassFile(base::resolveFileName(classFile).string(), "").data.Class.Days;
    platform::setRandomState(generator);
    return days;
}

// The class file must be the one the game started with: a plain name in
// the class folder, with the same bytes.
bool checkClassFile(const GameState& game, const fs::path& classFolder, std::string& problem) {
    const std::string& name = game.ClassFile;
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        problem = "クラスファイルの名前 " + name + " が使えません";
        return false;
    }
    fs::path path = classFolder / name;
    if (!base::FileExists(path)) {
        problem = "クラスファイル " + name + " がありません";
        return false;
    }
    if (classFileDigest(path) != game.ClassDigest) {
        problem = "クラスファイル " + name + " がゲームを始めた時から変わりました";
        return false;
    }
    // The file is the game's own, so the game has its school days.
    const int days = schoolDays(classFileDays(path));
    if (game.Class.Days != days) {
        problem = "CLASS の Days の値 " + std::to_string(game.Class.Days) + " はクラスファイル " + name + " の日数 " +
                  std::to_string(days) + " と合いません";
        return false;
    }
    return true;
}

}  // namespace

std::string classFileDigest(const fs::path& classFile) {
    std::optional<std::string> bytes = base::readFileBytes(base::resolveFileName(classFile), base::kClassFileLimit);
    return bytes ? base::digestOf(*bytes) : std::string();
}

bool writeSuspendedGame(const fs::path& file, SavePoint point, const GameState& game, const std::string& randomState,
                        const ScreenLook& look) {
    base::IniFile ini = base::IniFile::fresh(file.string());
    std::string problem;
    bool written = putValue(ini, kSave, "VERSION", std::to_string(kSuspendVersion), problem) &&
                   putValue(ini, kSave, "POINT", pointWord(point), problem) && writeSavedFields(ini, game, problem) &&
                   writeRandom(ini, randomState, problem) && writeScreenLook(ini, look, problem);
    if (!written) {
        base::report(file.string() + ": " + problem + "; the last save stays");
        return false;
    }
    return ini.save();
}

std::optional<SuspendedGame> readSuspendedGame(const fs::path& file, const fs::path& classFolder,
                                               const GameState& program, std::string& problem) {
    if (!base::readFileBytes(file, base::kSaveLimit)) {
        problem = "ファイルが読めません";
        return std::nullopt;
    }
    base::IniFile ini(file.string(), base::kSaveLimit);
    std::string version = ini.get(kSave, "VERSION");
    if (version != std::to_string(kSuspendVersion)) {
        problem = "知らない形式です (VERSION=" + version.substr(0, 20) + ")";
        return std::nullopt;
    }
    SuspendedGame saved;
    std::string point = ini.get(kSave, "POINT");
    if (point == pointWord(SavePoint::Morning)) {
        saved.point = SavePoint::Morning;
    } else if (point == pointWord(SavePoint::NextActivity)) {
        saved.point = SavePoint::NextActivity;
    } else {
        problem = "再開する場所 POINT=" + point.substr(0, 20) + " が分かりません";
        return std::nullopt;
    }
    saved.game = program;
    if (!readSavedFields(ini, saved.game, problem)) return std::nullopt;
    std::optional<std::string> random = readRandom(ini);
    if (!random) {
        problem = "乱数の状態が読めません";
        return std::nullopt;
    }
    saved.randomState = std::move(*random);
    if (!readScreenLook(ini, saved.look, problem)) return std::nullopt;
    if (saved.game.Class.DaysLeft > saved.game.Class.Days) {
        problem = "CLASS の DaysLeft の値 " + std::to_string(saved.game.Class.DaysLeft) + " は Days の値 " +
                  std::to_string(saved.game.Class.Days) + " より多くなっています";
        return std::nullopt;
    }
    // The day's score counts up, point by point, from the morning's total to
    // the evening's: the two never lie further apart than a day's steps.
    const base::Fixed total = ClassTotal(saved.game);
    const base::Fixed morning = saved.game.Class.MorningTotal;
    if ((total > morning ? total - morning : morning - total) > kDayScoreReach) {
        problem = "CLASS の MorningTotal の値 " + morning.toString() + " は生徒の値の合計 " + total.toString() +
                  " から離れすぎています";
        return std::nullopt;
    }
    if (!checkClassFile(saved.game, classFolder, problem)) return std::nullopt;
    return saved;
}

}  // namespace pelto::state
