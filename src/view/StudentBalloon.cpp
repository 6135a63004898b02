#include "lessons/Reactions.h"
#include "state/GameState.h"
#include "platform/pixels/Blit.h"
#include "platform/Sound.h"
#include "base/Text.h"
#include "view/FaceFrames.h"
#include "view/StudentDesks.h"

#include <array>
#include <string_view>
#include <utility>

namespace pelto::view {

namespace {

struct TwoLineForm {
    std::string_view pattern;
    std::string_view drawn;
};

// Long phrases that do not fit on one line of the balloon, broken where a
// speaker would pause.
constexpr std::array<TwoLineForm, 10> kTwoLineForms = {{
    {"*ありがとうございました*", "ありがとう;ございました"},
    {"*だからなんでしょうか*", "だから;なんでしょうか"},
    {"*受かるわけねぇだろ*", "受かるわけ;ねぇだろ"},
    {"*ふざけんじゃねぇへぼ先公*", "ふざけんじゃねぇ;へぼ先公!!"},
    {"*なめんじゃねぇ馬鹿野郎*", "なめんじゃねぇ;馬鹿野郎!!"},
    {"*受かったと思います*", "受かったと;思います?"},
    {"*おはようございます*", "おはよう;ございます"},
    {"*こんな学校行きたくなかった*", "こんな学校;行きたくなかった"},
    {"*別れがつらいです*", "別れが;つらいです"},
    {"*また教えてください*", "また教えて;ください"},
}};

constexpr int kBalloonWidth = 120;
// The rounded body; the rows below it hold the tail.
constexpr int kBodyHeight = 56;
// How wide a line may be to stay off the body's rim (centred in the
// balloon), and the smallest size a long line is shrunk to.
constexpr int kBodyTextWidth = 110;
constexpr double kSmallestBalloonSize = 1;

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(';', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// The balloon's font size (a font 12 pixels higher) by the length of the
// first line: short words large, long phrases small.
double balloonFontSize(std::string_view firstLine) {
    std::size_t length = base::characterCount(firstLine);
    return length <= 5 ? 12 : length <= 7 ? 8 : 6;
}

}  // namespace

std::optional<state::SpokenPhrase> StudentDesks::WriteFukidashi(int f, const state::Student& s) {
    platform::Control& balloon = balloons_[f];
    if (s.Msg.empty() || !s.Present) {
        if (balloon.visible()) {
            balloon.setVisible(false);
            presentNow(balloon);
        }
        return std::nullopt;
    }
    // MsgShown holds the variant that was drawn; comparing the variant of
    // this text keeps a phrase whose variant differs (or which holds a line
    // break) from being spoken again on every redraw.
    std::string text = lessons::PhraseVariant(s.Msg, s.Attitude);
    if (text != s.MsgShown) {
        // The lips move to the phrase without its punctuation, which names
        // its recording too.
        std::string spoken = platform::studentSpokenText(text);
        std::string voiceFile = platform::voiceFileOf(spoken);
        std::string firstLine = text.substr(0, text.find(';'));
        std::string expression = lessons::ExpressionOf(text);
        context_.playWave(f + 5, voiceFile, s.Voice);
        drawBalloon(f, text, firstLine);
        // Shown as soon as it is drawn, so the words appear with the voice.
        balloon.setVisible(true);
        presentNow(balloon);
        std::optional<state::FaceParts> ended = PlayFace(f, BuildExpression(f, expression, spoken));
        return state::SpokenPhrase{std::move(text), ended.value_or(s.Face)};
    }
    if (!balloon.visible()) {
        balloon.setVisible(true);
        presentNow(balloon);
    }
    return std::nullopt;
}

void StudentDesks::drawQuietly(int f) {
    const state::Student& s = state::studentAt(f);
    drawPanel(f, s, "");
    panels_[f].setVisible(true);
    presentNow(panels_[f]);
    WriteStudentFace(f, s.Face);
    platform::Control& balloon = balloons_[f];
    if (s.Msg.empty() || !s.Present) {
        balloon.setVisible(false);
    } else {
        std::string text = lessons::PhraseVariant(s.Msg, s.Attitude);
        drawBalloon(f, text, text.substr(0, text.find(';')));
        balloon.setVisible(true);
    }
    presentNow(balloon);
}

void StudentDesks::drawBalloon(int f, const std::string& text, const std::string& firstLine) {
    platform::Control& balloon = balloons_[f];
    platform::Surface& out = balloon.surface();
    const platform::Surface& picture = context_.pictures["PicFuki"];
    balloon.copyBackgroundBeneath();
    platform::DrawTransparent(out, picture, picture.bounds(), 0, 0, platform::kBlack);

    std::string drawn = text;
    for (const TwoLineForm& form : kTwoLineForms) {
        if (base::matchesPattern(text, form.pattern)) {
            drawn = form.drawn;
            break;
        }
    }
    BalloonText& shown = balloonTexts_[f];
    shown.lines = splitLines(drawn);
    shown.fontSize = balloonFontSize(firstLine);
    if (shown.lines.size() > 2) {
        // Three lines do not fit: the balloon stays empty.
        shown.lines.clear();
        return;
    }

    // A line still too wide for the body is drawn smaller still.
    UCFont& font = plainFont("MS UI Gothic", shown.fontSize);
    shown.fontSize = font.FitFontSize(shown.lines, shown.fontSize, kSmallestBalloonSize, kBodyTextWidth);
    font.SetDefaultColor(platform::kBlack, 0x141414);
    if (shown.lines.size() == 1) {
        font.FontWrite(out, shown.lines[0], 0, 0, kBalloonWidth, kBodyHeight, "CM");
    } else {
        font.FontWrite(out, shown.lines[0], 0, 0, kBalloonWidth, 36, "CM");
        font.FontWrite(out, shown.lines[1], 0, 20, kBalloonWidth, 40, "CM");
    }
}

}  // namespace pelto::view
