#include "view/KochoPanel.h"

#include "state/GameState.h"
#include "platform/pixels/Blit.h"
#include "platform/pixels/Rect.h"
#include "platform/Sound.h"
#include "base/Text.h"
#include "platform/Wait.h"
#include "view/BoardGlyphs.h"
#include "view/ChartPalette.h"
#include "view/StatusColors.h"

#include <string_view>

namespace pelto::view {
namespace {

using platform::rectAt;

constexpr int kDeskY = 20;
constexpr int kFaceX = 25;
constexpr int kFacePart = 64;  // width of every cell of "PicJyuFace"
constexpr int kTabW = 40;
constexpr int kTabH = 24;
constexpr int kTabY = 152;
// The colour legend: the heads of its two word columns under the page's
// title, then one row per band, a swatch and the words.
constexpr int kLegendHeadTop = 27;
constexpr int kLegendRowTop = 43;
constexpr int kLegendRowPitch = 18;
constexpr int kLegendIqX = 46;
constexpr int kLegendAttitudeX = 80;
constexpr int kLegendWordWidth = 28;  // two characters of 14 pixels
// How long the principal holds each mouth position while his voice plays.
constexpr base::Fixed kMouthFrameSeconds = base::Fixed::fromUnits(800);

bool contains(const std::string& folded, std::string_view pattern) {
    return folded.find(base::foldCase(pattern)) != std::string::npos;
}

// One face cell and the phrases that call for it; the first row whose
// phrase he says decides.
struct FaceRule {
    std::string_view phrase;
    int cell;
};

// "大丈夫かい" (the worried principal) comes before every other phrase.
constexpr FaceRule kEyes[] = {
    {"大丈夫かい", 1},
    {"わしはもう駄目じゃ", 3},
    {"信じられん", 4},
    {"塾長にならんか", 4},
    {"わしは満足じゃ", 0},
    {"君のお陰じゃ", 1},
    {"まずまずじゃな", 0},
    {"君は駄目じゃ", 1},
    {"おいおい頼むよ", 1},
    {"教師をなめとんのか", 5},
    {"てめえふざけんなこの野郎", 1},
    {"そろそろ連絡が入るじゃろう", 0},
    {"宜しく頼むよ", 0},
    {"君なら大丈夫じゃろう", 1},
    {"今日はみんなの進路を決めるんじゃ", 0},
    {"ここまでご苦労じゃった", 0},
};

constexpr FaceRule kEyebrows[] = {
    {"大丈夫かい", 4},
    {"わしはもう駄目じゃ", 3},
    {"君のお陰じゃ", 1},
    {"わしは満足じゃ", 1},
    {"信じられん", 1},
    {"塾長にならんか", 1},
    {"君は駄目じゃ", 3},
    {"おいおい頼むよ", 3},
    {"まずまずじゃな", 3},
    {"教師をなめとんのか", 4},
    {"てめえふざけんなこの野郎", 2},
    {"宜しく頼むよ", 0},
    {"君なら大丈夫じゃろう", 1},
    {"そろそろ連絡が入るじゃろう", 1},
    {"ここまでご苦労じゃった", 0},
    {"今日はみんなの進路を決めるんじゃ", 1},
};

template <std::size_t N>
int firstMatch(const FaceRule (&rules)[N], const std::string& folded) {
    for (const FaceRule& rule : rules) {
        if (contains(folded, rule.phrase)) return rule.cell;
    }
    return 0;
}

}  // namespace

int kochoHeadCell(base::Fixed KochoMood) {
    if (KochoMood <= 10) return 1;
    if (KochoMood <= 40) return 2;
    if (KochoMood <= 80) return 0;
    if (KochoMood <= 90) return 3;
    if (KochoMood <= 99) return 4;
    // Exactly 100 is his happiest head; a good game can take the mood past
    // 100 (or between 99 and 100), and he stays as happy.
    return 5;
}

KochoFace kochoFaceFor(const std::string& wkTalk) {
    const std::string folded = base::foldCase(wkTalk);
    return {firstMatch(kEyes, folded), firstMatch(kEyebrows, folded)};
}

KochoPanel::KochoPanel(ViewContext& context, MessageScroller& scroller)
    : context_(context), scroller_(scroller), panel_(rectAt(672, 416, 120, 176)) {
    context_.screen.root().addChild(panel_);
    for (int k = 0; k < 3; ++k) {
        auto tab = std::make_unique<widgets::UcButton>();
        // The caption is part of the picture; a checked tab shows its first
        // row, the others their third.
        tab->SetButton({.picture = &context_.pictures["PicSelect"],
                        .frame = rectAt(kTabW * k, 0, kTabW, kTabH),
                        .place = rectAt(kTabW * k, kTabY, kTabW, kTabH)});
        tab->setCheckedUse(true);
        tab->setCheckedReverse(true);
        tab->setChecked(k == 0);
        tab->Click = [this, k] { WriteStatusRight(k); };
        panel_.addChild(*tab);
        tabs_[k] = std::move(tab);
    }
    if (state::state().KochoPresent) {
        drawPrincipal(kochoHeadCell(state::state().Class.KochoMood), 0, 0, 0);
    } else {
        drawEmptyDesk();
    }
}

void KochoPanel::drawEmptyDesk() {
    panel_.copyBackgroundBeneath();
    const platform::Surface& desks = context_.pictures["PicKocho"];
    platform::DrawTransparent(panel_.surface(), desks, rectAt(0, 0, 120, 152), 0, kDeskY, 0);
}

void KochoPanel::drawPrincipal(int head, int eyes, int eyebrows, int mouth) {
    platform::Surface& s = panel_.surface();
    const platform::Surface& parts = context_.pictures["PicJyuFace"];
    auto part = [&](int cell, int row, int height, int y) {
        platform::DrawTransparent(s, parts, rectAt(kFacePart * cell, row, kFacePart, height), kFaceX, y, 0);
    };
    panel_.copyBackgroundBeneath();
    platform::DrawTransparent(s, context_.pictures["PicKocho"], rectAt(120, 0, 120, 152), 0, kDeskY, 0);
    part(head, 0, 64, 23);
    part(eyebrows, 64, 16, 38);
    part(eyes, 80, 16, 43);
    part(mouth, 96, 16, 60);
}

void KochoPanel::WriteKochoMessage(std::string wkTalk, bool Skip) {
    bool voiced = false;
    if (!wkTalk.empty()) {
        std::string line = "塾長「";
        line.append(wkTalk).append("」");
        std::erase_if(wkTalk, [](char c) { return c == '!' || c == '?'; });
        voiced = context_.playWave(4, platform::kochoVoiceFile(wkTalk));
        scroller_.WriteMessageScroll(line);
    }

    if (!state::state().KochoPresent) {
        drawEmptyDesk();
        context_.showNow(panel_);
        return;
    }

    // A skipped line gets one quick movement of the mouth and no pauses.
    const std::string said = Skip ? std::string(1, ' ') : std::move(wkTalk);
    said_ = said;
    const KochoFace face = kochoFaceFor(said);
    const int head = kochoHeadCell(state::state().Class.KochoMood);
    const bool paced = voiced && !Skip;
    const int frames = static_cast<int>(base::characterCount(said));
    for (int i = 0; i <= frames; ++i) {
        // Frames that are not held for the voice are never seen: only the
        // last of them is drawn.
        if (!paced && i < frames) continue;
        drawPrincipal(head, face.eyes, face.eyebrows, i % 3);
        context_.showNow(panel_);
        if (paced) platform::WaitSeconds(kMouthFrameSeconds);
    }
}

void KochoPanel::showAgain(const std::string& said, int page) {
    if (page != 0) {
        WriteStatusRight(page);
        return;
    }
    for (int k = 0; k < 3; ++k) tabs_[k]->setChecked(k == 0);
    page_ = 0;
    said_ = said;
    if (state::state().KochoPresent) {
        const KochoFace face = kochoFaceFor(said);
        const int mouth = static_cast<int>(base::characterCount(said)) % 3;
        drawPrincipal(kochoHeadCell(state::state().Class.KochoMood), face.eyes, face.eyebrows, mouth);
    } else {
        drawEmptyDesk();
    }
    context_.showNow(panel_);
}

void KochoPanel::WriteStatusRight(int wkOpt) {
    // The game switches pages too (the schools during the career choice):
    // the tabs always show the page that is up.
    if (wkOpt >= 0 && wkOpt < 3) {
        for (int k = 0; k < 3; ++k) tabs_[k]->setChecked(k == wkOpt);
    }
    if (wkOpt == 0) {
        WriteKochoMessage("", false);
        page_ = 0;
        return;
    }
    if (wkOpt != 1 && wkOpt != 2) return;
    platform::Surface& s = panel_.surface();
    platform::copy(s, 0, 0, context_.pictures["PicStatus"], rectAt(wkOpt == 1 ? 120 : 0, 0, 120, 176));
    page_ = wkOpt;
    if (wkOpt == 2) drawLegend(s);
    if (wkOpt == 1) {
        for (int i = 0; i < 5; ++i) {
            const int reqIQ = state::state().Schools[i].ReqIQ.roundToInt();
            WriteCounter(context_.pictures, s, 72, 28 + 24 * i, std::to_string(reqIQ), 3);
        }
    }
    context_.showNow(panel_);
}

platform::Rect KochoPanel::legendSwatch(int i) { return rectAt(12, kLegendRowTop + kLegendRowPitch * i, 26, 14); }

void KochoPanel::drawLegend(platform::Surface& page) {
    UCFont& font = context_.font;
    // The columns' heads, as the student panels name their two values.
    font.SetPlainFont("ＭＳ ゴシック", 0);
    font.SetDefaultColor(chart::kHeading, chart::kHeading);
    font.FontWrite(page, "知能", kLegendIqX, kLegendHeadTop, kLegendIqX + kLegendWordWidth, 0, "C");
    font.FontWrite(page, "態度", kLegendAttitudeX, kLegendHeadTop, kLegendAttitudeX + kLegendWordWidth, 0, "C");

    font.SetPlainFont("ＭＳ ゴシック", 2);
    font.SetDefaultColor(chart::kChalk, chart::kChalk);
    for (int i = 0; i < static_cast<int>(LegendRows().size()); ++i) {
        const LegendRow& row = LegendRows()[static_cast<std::size_t>(i)];
        const platform::Rect swatch = legendSwatch(i);
        // The row's values from left to right, each column in the gradient
        // a panel writes that value in.
        for (int x = 0; x < swatch.width(); ++x) {
            int value = row.from + (row.upTo - row.from) * x / (swatch.width() - 1);
            StatusColors c = GetStatusColor(value, row.IQ);
            UCFont::FillGrad(page, swatch.left + x, swatch.top, 1, swatch.height(), c.Col1, c.Col2);
        }
        if (row.iqWord) font.FontWrite(page, row.iqWord, kLegendIqX, swatch.top, 0, swatch.height(), "M");
        font.FontWrite(page, row.attitudeWord, kLegendAttitudeX, swatch.top, 0, swatch.height(), "M");
    }
}

}  // namespace pelto::view
