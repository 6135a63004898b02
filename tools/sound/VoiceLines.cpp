/*
 * Gathers the lines that need a voice by running the game's own tables and rules over wide sweeps
 * of input, then gives each a recording. One function per speaker collects lines in the order
 * first met and adds the hand-written list last. The final step calls both, names a file for each
 * line and merges the two sets in a map keyed by that name, so the order of its two loops settles
 * who keeps a shared file.
 */
#include "VoiceLines.h"

#include "days/DayCycle.h"
#include "days/Morning.h"
#include "state/HighSchool.h"
#include "lessons/Reactions.h"
#include "rules/ExamDay.h"
#include "rules/Schools.h"
#include "platform/Sound.h"

#include <algorithm>
#include <map>
#include <set>

namespace pelto::sound {

namespace {

// Keeps the first occurrence of each line.
class LineList {
public:
    // The insert reports true only for a line not seen before, so a repeat keeps its first place;
    // empty lines are dropped.
    void add(const std::string& line) {
        if (!line.empty() && seen_.insert(line).second) lines_.push_back(line);
    }
    // Null is tested first because building a std::string from a null pointer is undefined.
    void add(const char* line) {
        if (line != nullptr) add(std::string(line));
    }
    // Moves the lines out but leaves seen_ filled, so call it once, as the last step.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    // Serves only the duplicate test; a set sorts its lines, so lines_ holds the order they came
    // in.
    std::set<std::string> seen_;
    std::vector<std::string> lines_;
};

// Values far beyond what any student's value reaches, and any score, so
// every band of the tables is met.
constexpr int kSweepLow = -2000;
constexpr int kSweepHigh = 2000;
constexpr int kScoreSweep = 100000;

}  // namespace

const std::vector<std::string>& studentLinesOutsideTables() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> lines = {
        // Lessons, tests, interviews, reading.
        "はい", "天は人の上に", "おじいさんは", "よしっ!", "あらっ", "関係ねぇ", "厭味か", "嫌味か?",
        "ははは",
        // Day end and the lost game.
        "さようなら", "くたばれ", "むかつく", "頭きた", "長いよ", "もう終わり？", "本当", "ショック!",
        "おはようございます",
        // Exam results.
        "落ちた", "くそったれ！", "畜生！", "畜生", "受かりました", "合格だ", "受かった",
        "って言いたかった", "うううか", "受かるわけねぇだろ", "受かったと思います?",
        // Epilogue.
        "こんな学校行きたくなかった", "高校には行かない", "ありがとうございました", "いいねぇ",
        "また教えてください", "本当に", "別れがつらいです", "くそったれ！！",
        // The class editor's audition of a voice.
        "面白い",
    };
    return lines;
}

const std::vector<std::string>& kochoLinesOutsideTables() {
    static const std::vector<std::string> lines = {
        "君は、どのクラスを教えたいかね?", "難易度を選択するのじゃ", "宜しく頼むよ", "おはよう",
        "責任は取ってもらうよ", "今日はみんなの進路を決めるんじゃ", "ここまでご苦労じゃった",
        "君なら大丈夫じゃろう", "そろそろ連絡が入るじゃろう", "パーフェクトじゃ",
    };
    return lines;
}

std::vector<std::string> studentLines() {
    LineList list;
    lessons::BuildPhraseGroups();
    lessons::BuildExpressionTable();
    for (const auto& group : lessons::PhraseGroups()) {
        for (const std::string& variant : group) list.add(variant);
    }
    // A phrase outside every group is shown as it is (its line breaks gone,
    // which the voice's name drops anyway).
    for (const lessons::Expression& e : lessons::ExpressionTable()) {
        for (const std::string& phrase : e.Phrases) list.add(lessons::PhraseVariant(phrase, 100));
    }
    for (int v = kSweepLow; v <= kSweepHigh; ++v) {
        if (const char* greeting = days::StudentArrival(base::Fixed(v)).greeting) list.add(greeting);
    }
    // The table is made anew for each difficulty before its schools are asked; the one for
    // difficulty 2 is left in place afterwards.
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        rules::MakeSchoolTable(difficulty);
        for (const std::string& school : state::SchoolNames) {
            for (int iq = kSweepLow; iq <= kSweepHigh; ++iq) {
                list.add(rules::SinroAnswer(school, base::Fixed(iq)));
            }
        }
    }
    for (const std::string& line : studentLinesOutsideTables()) list.add(line);
    return list.take();
}

std::vector<std::string> kochoLines(const std::vector<std::string>& classNames) {
    LineList list;
    for (const std::string& name : classNames) list.add(name + "か。");
    // Both ends are included, so each table is asked 200001 times; the list folds the repeats.
    for (int score = -kScoreSweep; score <= kScoreSweep; ++score) {
        list.add(days::KochoDayVerdict(score).line);
        list.add(rules::LevelOf(base::Fixed(score)).verdict);
    }
    for (const std::string& line : kochoLinesOutsideTables()) list.add(line);
    return list.take();
}

std::vector<Recording> recordings(const std::vector<std::string>& classNames) {
    std::map<std::string, Recording> byFile;
    for (const std::string& line : studentLines()) {
        std::string file = platform::studentVoiceFile(line);
        // emplace leaves an existing entry alone: of two student lines with one file name, the
        // earlier stays.
        byFile.emplace(file, Recording{file, line, Speaker::Student});
    }
    for (const std::string& line : kochoLines(classNames)) {
        std::string file = platform::kochoVoiceFile(line);
        // Overwrites instead, so this loop must come second; between two of the principal's own
        // lines, the later stays.
        byFile.insert_or_assign(file, Recording{file, line, Speaker::Kocho});
    }
    std::vector<Recording> list;
    for (auto& [file, recording] : byFile) list.push_back(std::move(recording));
    return list;
}

}  // namespace pelto::sound
