#include "lessons/Reactions.h"

#include "platform/Random.h"
#include "base/Text.h"

#include <array>
#include <limits>
#include <unordered_map>

namespace pelto::lessons {
namespace {

// Each expression as it is stored: name, eye row, brow row, mouth row and
// the phrase list separated by "/".
constexpr std::array<const char*, 9> kExpressionTexts = {
    "笑顔,0,3,2,先生のお陰です/おっけー/また教えてください/勉強が面白い/聞いてください/受かった/合格だ/"
    "受かりました/やったぁ/はい/どうも/ありがとね/ありがとうございました/感謝しています/えへへ/うれしい/ふっ/"
    "はははは/ふふふ/いいねぇ/面白い",
    "怒る,1,1,3,受かるわけねぇだろ/先公/うるせぇ/くそったれ/カチーン/切れた/頭きた/ふざけんじゃねぇへぼ先公/"
    "なめんじゃねぇ馬鹿野郎/ふざけんな/まじむか/むかつく/むかむか/不愉快だ",
    "困る,0,2,0,ん/受かったと思います/わりぃな/うううか/ああの/あーあ/ショック/えーっ/だめだ/無理だよ/やべぇな/"
    "まじぃな/まずいな/まじかよ/ショック/えーっ/本当/駄目だ/駄目だこりゃ/もう終わり/なんだよ/なに/あい/はーい/"
    "へぇ/ふうん/不安だな/わかんねぇ/わかりません/むずかしい/むずかしいよ",
    "眠い,2,2,0,なげぇ/長いよ/やっと終わった/ちぇっ/くだらねぇ/かったりぃ/おもしろくない/つまんねぇ/つまらない/"
    "ねむい/ふぁーあ/めんどくさい/やる気がない/無駄だよ/意味ない/意味がない",
    "嫌味,1,3,3,で/だから/それで/あーそー/あっそ/なにがいいたいの/どうして/だからなんでしょうか/くたばれ/嫌味か",
    "普通,0,0,1,あら/おじいさんは/ある晴れた/天は人の上/って言いたかった/先生/まいっか/ふん/よう/おっす/どうも/"
    "おはようございます/じゃ/あばよ/じゃあな/またな/ばいばい/さようなら/ふうん/ふむふむ/そうか/なるほど/"
    "ためになるなぁ",
    "頑張る,0,1,2,やってやる/がんばるぞ/よっしゃ/楽勝だ/やさしいな/感動だ",
    "目覚めた,3,3,2,目覚めた",
    "悲しい,0,2,1,畜生/くやしい/残念/ごめんよ/ごめんなさい/別れがつらいです/本当に/惜しい",
};

constexpr std::array<const char*, 29> kPhraseGroupTexts = {
    "ありがとね/どうも/ありがとうございました/感謝しています",
    "えへへ/うれしい",
    "ふん/よう/おっす/どうも/おはようございます",
    "カチーン/切れた/頭きた",
    "やってやる/がんばるぞ",
    "ごめんよ/ごめんなさい",
    "じゃ/あばよ/じゃあな/またな/ばいばい/さようなら",
    "ショック/えーっ",
    "ふうん/ふむふむ/そうか/なるほど/ためになるなぁ",
    "で/だから/それで/あーそー/あっそ/なにがいいたいの/どうして/だからなんでしょうか",
    "ちぇっ/くだらねぇ/かったりぃ/おもしろくない/つまんねぇ/つまらない",
    "なんだよ/なに/あい/はーい/はい",
    "へぇ/ふうん/不安だな",
    "ふざけんじゃねぇへぼ先公/なめんじゃねぇ馬鹿野郎/ふざけんな",
    "ふっ/はははは/ふふふ/いいねぇ/面白い",
    "まじかよ/ショック/えーっ/本当",
    "やべぇな/まじぃな/まずいな",
    "まじむか/むかつく/むかむか/不愉快だ",
    "わかんねぇ/わかりません/むずかしい/むずかしいよ",
    "ねむい/ふぁーあ/めんどくさい/やる気がない",
    "よっしゃ/楽勝だ/やさしいな",
    "無駄だよ/意味ない/意味がない",
    "くたばれ/嫌味か",
    "受かった/合格だ/受かりました",
    "畜生/くやしい/残念",
    "駄目だ/駄目だこりゃ",
    "先公/先生",
    "なげぇ/長いよ/やっと終わった",
    "だめだ/無理だよ",
};

// Upper bounds (included) of the attitude bands of a group of n variants:
// variant k is chosen up to the k-th bound, the last variant above the last
// bound and for any attitude below 0.
const std::array<std::vector<int>, 9> kVariantBounds = {{
    {},
    {},
    {45},
    {45, 70},
    {30, 60, 90},
    {25, 50, 75, 100},
    {20, 40, 60, 80, 100},
    {15, 30, 45, 60, 75, 90},
    {10, 20, 30, 40, 50, 60, 70},
}};

// One band of the learning-gain curve: values up to the limit (below it,
// where the limit is excluded) give the percentage.
struct GainBand {
    int limit;
    bool limitIncluded;
    int percent;
};

constexpr GainBand below(int limit, int percent) { return {limit, false, percent}; }
constexpr GainBand upTo(int limit, int percent) { return {limit, true, percent}; }
constexpr GainBand above(int percent) { return {std::numeric_limits<int>::max(), true, percent}; }

// Columns 基礎, 応用, 色々.
const std::array<std::vector<GainBand>, 3> kGainCurves = {{
    {below(10, 40), upTo(20, 50), upTo(30, 70), upTo(40, 90), upTo(50, 100), upTo(70, 90), upTo(80, 70),
     upTo(99, 50), above(10)},
    {below(10, 1), upTo(30, 5), upTo(40, 15), upTo(50, 20), upTo(60, 30), upTo(70, 50), upTo(90, 80),
     upTo(100, 97), upTo(120, 98), upTo(140, 99), above(100)},
    {upTo(30, 10), upTo(40, 20), upTo(50, 30), upTo(60, 40), upTo(70, 60), upTo(140, 80), above(90)},
}};

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1) {
        parts.emplace_back(text.substr(start, at - start));
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (c != ';') plain += c;
    }
    return plain;
}

std::vector<Expression>& expressionTable() {
    static std::vector<Expression> table;
    return table;
}

std::vector<std::vector<std::string>>& phraseGroups() {
    static std::vector<std::vector<std::string>> groups;
    return groups;
}

// The first group that holds each variant, by the variant without its line
// breaks and with its letters folded: a balloon finds its group in one
// look-up instead of comparing every variant (balloons are drawn thousands
// of times a simulated second).
std::unordered_map<std::string, const std::vector<std::string>*>& groupOfVariant() {
    static std::unordered_map<std::string, const std::vector<std::string>*> groupOf;
    return groupOf;
}

const std::string& variantFor(const std::vector<std::string>& group, base::Fixed attitude) {
    const std::vector<int>& bounds = kVariantBounds.at(group.size());
    if (attitude >= 0) {
        for (std::size_t k = 0; k < bounds.size(); ++k) {
            if (attitude <= bounds[k]) return group[k];
        }
    }
    return group.back();
}

}  // namespace

void BuildExpressionTable() {
    std::vector<Expression>& table = expressionTable();
    table.clear();
    for (const char* stored : kExpressionTexts) {
        // Only the phrase list after the fourth "," holds "/", never ",".
        std::vector<std::string> fields = split(stored, ',');
        table.push_back({fields[0], std::stoi(fields[1]), std::stoi(fields[2]), std::stoi(fields[3]),
                         split(fields[4], '/')});
    }
}

void BuildPhraseGroups() {
    std::vector<std::vector<std::string>>& groups = phraseGroups();
    groups.clear();
    for (const char* stored : kPhraseGroupTexts) groups.push_back(split(stored, '/'));
    auto& groupOf = groupOfVariant();
    groupOf.clear();
    // Groups overlap ("どうも", "ショック"...): the first group holding a
    // phrase decides.
    for (const std::vector<std::string>& group : groups) {
        for (const std::string& variant : group) groupOf.emplace(base::foldCase(withoutLineBreaks(variant)), &group);
    }
}

const std::vector<Expression>& ExpressionTable() {
    if (expressionTable().empty()) BuildExpressionTable();
    return expressionTable();
}

const std::vector<std::vector<std::string>>& PhraseGroups() {
    if (phraseGroups().empty()) BuildPhraseGroups();
    return phraseGroups();
}

std::string PhraseVariant(std::string_view text, base::Fixed attitude) {
    std::string plain = withoutLineBreaks(text);
    PhraseGroups();
    auto found = groupOfVariant().find(base::foldCase(plain));
    return found != groupOfVariant().end() ? variantFor(*found->second, attitude) : plain;
}

const Expression* ExpressionNamed(std::string_view name) {
    for (const Expression& e : ExpressionTable()) {
        if (e.Name == name) return &e;
    }
    return nullptr;
}

std::string ExpressionOf(std::string_view text) {
    // The rows list the bare phrases: a balloon's 「やったぁ!」 and a card's
    // 「なめんじゃねぇ;馬鹿野郎!!」 say 「やったぁ」 and 「なめんじゃねぇ馬鹿野郎」.
    const std::string said = base::withoutCharacters(text, {";", "!", "！", "?", "？", "。", "、"});
    for (const Expression& e : ExpressionTable()) {
        for (const std::string& phrase : e.Phrases) {
            if (phrase == said) return e.Name;
        }
    }
    return "";
}

int LearningGainPercent(base::Fixed v, int mode) {
    for (const GainBand& band : kGainCurves.at(static_cast<std::size_t>(mode))) {
        if (band.limitIncluded ? v <= band.limit : v < band.limit) return band.percent;
    }
    return 0;
}

float LearningGain(base::Fixed v, int mode) {
    const int percent = LearningGainPercent(v, mode);
    if (!platform::Chance(percent)) return 0.0f;
    return static_cast<float>(percent + 100) / 100.0f;
}

}  // namespace pelto::lessons
