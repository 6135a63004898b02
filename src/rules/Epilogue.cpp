#include "rules/Epilogue.h"

#include "state/GameState.h"
#include "state/Pacing.h"
#include "state/GameView.h"
#include "rules/Schools.h"
#include "base/Text.h"
#include "platform/Wait.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelto::rules {
namespace {

using base::Fixed;

// Attitude bands: above the previous row's bound up to and including this
// one; the first row takes everything below it too.

struct FailedWord {
    Fixed upTo;
    std::vector<std::string> says;  // said one after the other first
    std::string word;               // Msg and LastWord
};

// The lower the attitude, the ruder the goodbye of a student who failed.
const std::vector<FailedWord>& failedWords() {
    static const std::vector<FailedWord> rows = {
        {30, {"くたばれ"}, "なめんじゃねぇ;馬鹿野郎"},
        {60, {}, "ふざけんじゃねぇ;へぼ先公"},
        {70, {"ふざけんな"}, "どうして？"},
        {90, {"切れた"}, "くたばれ"},
        {100, {"ショック!"}, "まいっか"},
        {110, {"本当"}, "ちぇっ!"},
        {120, {"畜生"}, "くやしい"},
        {130, {"くそったれ！！"}, "くやしい"},
        {140, {"どうして？", "畜生"}, "くやしい"},
        {base::Fixed::max(), {"畜生"}, "畜生"},
    };
    return rows;
}

struct PassedWord {
    Fixed upTo;
    std::vector<std::string> says;
    std::string msg;
    std::optional<std::string> lastWord;  // none: the class file's last word stays
};

// A student who passed thanks the teacher the more warmly the better his
// attitude.
const std::vector<PassedWord>& passedWords() {
    static const std::vector<PassedWord> rows = {
        {30, {}, "またな", "またな"},
        {60, {}, "さようなら", "さようなら"},
        {70, {"ありがとうございました"}, "ありがとうございました", std::nullopt},
        {120, {"ありがとうございました"}, "さようなら", "ありがとうございました"},
        {130, {"いいねぇ"}, "ありがとうございました", "いいねぇ"},
        {140, {"また教えてください", "本当に", "ありがとうございました"}, "さようなら", "また教えてください"},
        {base::Fixed::max(), {"別れがつらいです", "本当に"}, "ありがとうございました", "別れがつらいです"},
    };
    return rows;
}

template <typename Row>
const Row& bandOf(const std::vector<Row>& rows, Fixed attitude) {
    return *std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return attitude <= r.upTo; });
}

void say(int f, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) StuMsg(f, line);
}

// A bright student sent to one of the three lower schools passes, but not
// gladly.
constexpr int kLowerSchools = 3;

void passedAnswer(int f) {
    state::GameState& g = state::state();
    state::Student& st = g.Students[static_cast<std::size_t>(f)];
    const int k = SchoolIndexOf(st);
    const Fixed reqIQ = g.Schools[static_cast<std::size_t>(k)].ReqIQ;
    if (k < kLowerSchools && st.IQ > reqIQ + 35) {
        st.Msg = st.LastWord = "こんな学校行きたくなかった";
    } else if (k < kLowerSchools && st.IQ > reqIQ + 25 && st.Attitude < 80) {
        st.Msg = st.LastWord = "高校には行かない";
    } else {
        const PassedWord& w = bandOf(passedWords(), st.Attitude);
        say(f, w.says);
        st.Msg = w.msg;
        if (w.lastWord) st.LastWord = *w.lastWord;
    }
}

void failedAnswer(int f) {
    state::Student& st = state::state().Students[static_cast<std::size_t>(f)];
    const FailedWord& w = bandOf(failedWords(), st.Attitude);
    say(f, w.says);
    st.Msg = st.LastWord = w.word;
}

struct DisplayForm {
    std::string_view contains;
    std::string_view becomes;
};

constexpr DisplayForm kDisplayForms[] = {
    {"ありがとうございました", "ありがとうございました"},
    {"だからなんでしょうか", "だから;なんでしょうか"},
    {"受かるわけねぇだろ", "受かるわけ;ねぇだろ"},
    {"ふざけんじゃねぇへぼ先公", "ふざけんじゃねぇ;へぼ先公!!"},
    {"なめんじゃねぇ馬鹿野郎", "なめんじゃねぇ;馬鹿野郎!!"},
    {"受かったと思います", "受かったと;思います?"},
    {"おはようございます", "おはようございます"},
    {"こんな学校行きたくなかった", "こんな学校;行きたくなかった"},
    {"別れがつらいです", "別れがつらいです"},
    {"また教えてください", "また教えてください"},
};

}  // namespace

void StuMsg(int f, const std::string& wkMsg) {
    state::state().Students.at(static_cast<std::size_t>(f)).Msg = wkMsg;
    state::view().WriteStudent(f, "");
    platform::Pause(std::max(0.2f, static_cast<float>(base::characterCount(wkMsg)) / 10.0f));
}

void EpilogueAnswer(int f) {
    switch (state::state().Students.at(static_cast<std::size_t>(f)).Goukaku) {
    case 0: failedAnswer(f); break;
    case 1: passedAnswer(f); break;
    default: break;
    }
}

void Main06Epirogue() {
    state::GameView& view = state::view();
    view.WriteMessageScroll("おや、生徒から一言あるようです。");
    view.HideScoreBoard();
    view.Push(1);
    view.PlayMusic("Mid-Aoge.mid");
    for (int i = 0; i < state::kStudentCount; ++i) {
        platform::WaitMilliseconds(30);
        EpilogueAnswer(i);
        view.WriteStudent(i, "");
        state::StandardPause();
    }
}

std::string LastWordForDisplay(std::string_view lastWord) {
    std::string text;
    for (char c : lastWord) {
        if (c != ';') text += c;
    }
    // Every row is tried in turn on what the rows before it left.
    for (const DisplayForm& form : kDisplayForms) {
        std::string pattern = std::string("*").append(form.contains).append("*");
        if (base::matchesPattern(text, pattern)) text = form.becomes;
    }
    return text;
}

}  // namespace pelto::rules
