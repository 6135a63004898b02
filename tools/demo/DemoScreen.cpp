/*
 * Builds the whole demo in the constructor: the button strips are painted first, then the
 * background, samples and balloon are drawn, then the buttons join the root control, and one
 * present shows the result. After that, only the Click handlers act, changing a caption, the
 * checked tab or the quit flag, or calling the owner's callback. The text samples and the balloon
 * share font_, so a setting left by one step carries into the next. The strips are declared before
 * the buttons that get their addresses, so they are built earlier and destroyed later. The screen
 * is held by reference and must outlive this object.
 */
#include "DemoScreen.h"

#include "platform/pixels/Draw.h"
#include "platform/pixels/RegionData.h"

#include <string>

namespace pelto::demo {
namespace {

using platform::Color;
using platform::rectAt;
using platform::Surface;

// These sizes are used both to paint the strips and to give each button its frame, so the two stay
// in step.
constexpr int kMenuW = 160;
constexpr int kMenuH = 40;
constexpr int kTabW = 90;
constexpr int kTabH = 30;

// A strip of button frames stacked downwards: normal, hover (brighter, with a
// yellow rim), pressed (darker, the face sunk by a pixel).
Surface makeStrip(int w, int h, Color top, Color bottom) {
    Surface strip(w, 3 * h);
    const Color rims[3] = {0x202840, 0xFFFF00, 0x101010};
    for (int k = 0; k < 3; ++k) {
        const int y = k * h;
        // Shifts each channel by the same amount and clamps it. The menu's top colour 0x4060C0 is
        // (64, 96, 192), which becomes (104, 136, 232) for hover and (14, 46, 142) for pressed;
        // the bottom's red, 16, would fall to -34 and stops at 0.
        auto shade = [k](Color c) {
            int delta = k == 1 ? 40 : k == 2 ? -50 : 0;
            auto ch = [delta](int v) { return std::clamp(v + delta, 0, 255); };
            return platform::rgb(ch(platform::redOf(c)), ch(platform::greenOf(c)), ch(platform::blueOf(c)));
        };
        const int sink = k == 2 ? 1 : 0;
        platform::fillGradient(strip, rectAt(0, y, w, h), shade(top), shade(bottom));
        platform::fillGradient(strip, rectAt(3 + sink, y + 3 + sink, w - 6, h / 2 - 3), shade(0xFFFFFF),
                               shade(top));
        // The rims come after both gradients, because the first gradient covers the full frame and
        // would paint over them.
        platform::frameRect(strip, rectAt(0, y, w, h), rims[k]);
        platform::frameRect(strip, rectAt(1, y + 1, w - 2, h - 2), rims[k]);
    }
    return strip;
}

// The animated layout's strip: frame 0 at rest, frames 1..4 a growing spark,
// frame 5 pressed.
Surface makeSparkStrip(int w, int h) {
    Surface strip(w, 6 * h);
    for (int k = 0; k < 6; ++k) {
        const int y = k * h;
        platform::fillGradient(strip, rectAt(0, y, w, h), k == 5 ? 0x503010 : 0xA06020, 0x402008);
        platform::frameRect(strip, rectAt(0, y, w, h), k == 5 ? 0x000000 : 0xFFE0A0);
        if (k >= 1 && k <= 4) {
            // The radius grows 5, 8, 11, 14 around a fixed centre. At height 44 the largest spark
            // covers rows 8 to 35 of its own frame, so it does not reach the frames above or below
            // in the strip.
            const int r = 2 + 3 * k;
            platform::fillRoundRect(strip, rectAt(w - 12 - r, y + h / 2 - r, 2 * r, 2 * r), 2 * r, 2 * r,
                                    0xFFF080);
        }
    }
    return strip;
}

}  // namespace

DemoScreen::DemoScreen(platform::Screen& screen)
    : screen_(screen),
      menuStrip_(makeStrip(kMenuW, kMenuH, 0x4060C0, 0x102060)),
      tabStrip_(makeStrip(kTabW, kTabH, 0x40A060, 0x104020)),
      sparkStrip_(makeSparkStrip(200, 44)),
      balloon_(rectAt(560, 40, 120, 72)) {
    platform::Control& root = screen_.root();
    root.setDragsWindow(true);
    drawBackground();
    drawTextSamples();
    drawBalloon();
    root.addChild(balloon_);
    buildMenu();
    buildTabs();
    buildOthers();
    screen_.present();
}

// Has to run before drawTextSamples, which writes on the same surface: the first gradient covers
// all of it and would wipe the text.
void DemoScreen::drawBackground() {
    Surface& bg = screen_.root().surface();
    platform::fillGradient(bg, bg.bounds(), 0x1E3C28, 0x0A1A10);
    platform::fillGradient(bg, rectAt(0, 520, 800, 80), 0x8A5A30, 0x4A2A10);
    // Ten slanted lines, starting at x = 0 to 720, each leaning 40 pixels to the right over the 80
    // rows of the lower band.
    for (int x = 0; x < 800; x += 80) platform::drawLine(bg, x, 520, x + 40, 599, 0x6A4020);
    platform::fillRoundRect(bg, rectAt(20, 90, 500, 330), 24, 24, 0x24442E);
    platform::frameRoundRect(bg, rectAt(20, 90, 500, 330), 24, 24, 0xC8B478);
}

void DemoScreen::drawTextSamples() {
    Surface& bg = screen_.root().surface();
    font_.SetFontName("ＭＳ Ｐゴシック");
    font_.SetFontSize(20);
    font_.SetFontStroke(2);
    font_.FontWrite(bg, "{1&FFF}{2&F90}ペルト　表示と部品の見本", 24, 24);

    struct Sample {
        const char* font;
        double size;
        const char* text;
    };
    const Sample samples[] = {
        {"ＭＳ ゴシック", 11, "{F&1}{1&FFF}{2&AAA}グラデーションと縁取り"},
        {"ＭＳ ゴシック", 11, "{K&2}{3&FF0}影を付けた文字"},
        {"ＭＳ ゴシック", 11, "{S&1}{1&DDD}{2&777}浮き彫りの文字"},
        {"ＭＳ ゴシック", 11, "{N&}{3&9F9}一色だけのシンプルな文字"},
        {"MS UI Gothic", 12, "{F&1}{1&99F}{2&AFF}どうしますか?"},
        {"ＭＳ ゴシック", 11, "{F&1}{1&F00}赤{1&0F0}緑{1&00F}青{1&FF0}黄{0&0}{N&}　元の色"},
        {"ＭＳ 明朝", 12, "{F&1}{1&FFF}{2&FC6}合格おめでとう"},
        {"Times New Roman", 12, "{F&1}{1&FFF}{2&9CF}Times New Roman 1234"},
    };
    // Eight samples 38 pixels apart put the last at 104 + 7 * 38 = 370, inside the panel that ends
    // at 420. A ninth would start at 408 and run out of room.
    int y = 104;
    for (const Sample& s : samples) {
        font_.SetFontName(s.font);
        font_.SetFontSize(s.size);
        font_.SetDefaultColor(0xFFFFFF, 0xB4B4B4);
        // Effects set by markup outlive the call; each sample starts plain.
        font_.SetFontStroke(0);
        font_.SetFontShadow(0);
        font_.SetFontSolid(0);
        font_.FontWrite(bg, s.text, 40, y);
        y += 38;
    }
    // drawBalloon uses the same font and sets its face, size and colours but not its stroke, so
    // the stroke is cleared here.
    font_.SetFontStroke(0);
}

void DemoScreen::drawBalloon() {
    // The speech balloon: a white surface cut to the stored outline, so the
    // classroom shows around its rounded body and tail.
    Surface& s = balloon_.surface();
    // The shape comes first because frameRegion and setOutline below dereference the surface's
    // outline.
    platform::ShapeFromRegion(s, "FUKI");
    platform::fillRect(s, s.bounds(), 0xFFFFFF);
    // Framed after the fill, which would otherwise cover the black line.
    platform::frameRegion(s, *s.outline(), 0x000000);
    font_.SetFontName("ＭＳ ゴシック");
    font_.SetFontSize(4);
    font_.SetDefaultColor(0x000000, 0x000000);
    font_.FontWrite(s, "がんばります!", 0, 20, 120, 0, "C");
    // Puts back the default colours the samples used, since font_ lives on after this call.
    font_.SetDefaultColor(0xFFFFFF, 0xB4B4B4);
    balloon_.setOutline(*s.outline());
}

// The index ties label, tip, position and handler together, and menuButton() exposes it to
// callers, so reordering the labels means changing the indexes below too.
void DemoScreen::buildMenu() {
    const char* labels[] = {"開　　始", "編　　集", "履　　歴", "画　　面", "終　　了"};
    const char* tips[] = {"選んだクラスで始めます", "クラスを編集します", "これまでの成績を見ます",
                          "全画面と窓を切り替えます", "ゲームを終わります"};
    for (int i = 0; i < 5; ++i) {
        auto button = std::make_unique<widgets::UcButton>();
        button->move(600, 150 + 50 * i);
        screen_.root().addChild(*button);
        button->SetButton({.picture = &menuStrip_,
                           .caption = labels[i],
                           .frame = platform::rectAt(0, 0, kMenuW, kMenuH),
                           .maru = 12});
        button->SetForeColor();
        button->MakeTip(tips[i]);
        // Moving the pointer leaves the button itself at the same address, so the reference
        // already given to addChild stays valid.
        menu_[i] = std::move(button);
    }
    menu_[1]->setEnabled(false);
    // The callback is looked up at click time, so the owner can assign it after construction. The
    // test matters because calling an empty std::function throws.
    menu_[3]->Click = [this] {
        if (onToggleDisplay) onToggleDisplay();
    };
    // Only raises a flag; the owner's loop sees it through quitRequested() once the current pump
    // returns.
    menu_[4]->Click = [this] { quit_ = true; };
}

void DemoScreen::buildTabs() {
    const char* labels[] = {"状　態", "進　路", "成　績"};
    for (int i = 0; i < 3; ++i) {
        auto tab = std::make_unique<widgets::UcButton>();
        // Tabs start at x = 40, 134 and 228, and the last ends at 318, left of the key button at
        // 340.
        tab->move(40 + i * (kTabW + 4), 440);
        screen_.root().addChild(*tab);
        tab->SetButton({.picture = &tabStrip_,
                        .caption = labels[i],
                        .frame = platform::rectAt(0, 0, kTabW, kTabH),
                        .capSize = 18});
        tab->SetForeColor();
        tab->setCheckedUse(true);
        tab->setCheckedReverse(true);
        // The index is captured by value, as the loop variable is gone by the time a click
        // arrives.
        tab->Click = [this, i] { selectTab(i); };
        tabs_[i] = std::move(tab);
    }
    // Must follow the loop, because selectTab touches all three entries of tabs_.
    selectTab(0);
}

void DemoScreen::selectTab(int index) {
    // Writes every tab, so checking one unchecks the others. An index outside 0 to 2 would leave
    // none checked.
    for (int i = 0; i < 3; ++i) tabs_[i]->setChecked(i == index);
}

void DemoScreen::buildOthers() {
    // Border-effect style, pressed by Space or Enter once it has the focus.
    keyButton_.setBounds(rectAt(340, 440, 150, 30));
    screen_.root().addChild(keyButton_);
    keyButton_.setKeyBordUse(true);
    keyButton_.setCaption("決定 (Space)");
    keyButton_.setCapSize(16);
    keyButton_.MakeTip("Space か Enter でも押せます");
    // The count is raised before it is formatted, so the first press shows 1.
    keyButton_.Click = [this] { keyButton_.setCaption("決定 ×" + std::to_string(++keyPresses_)); };

    plainButton_.setBounds(rectAt(340, 476, 150, 30));
    screen_.root().addChild(plainButton_);
    plainButton_.setCaption("押せない");
    plainButton_.setCapSize(16);
    plainButton_.setEnabled(false);

    sparkButton_.move(40, 476);
    screen_.root().addChild(sparkButton_);
    // The 200 by 44 frame repeats the size passed to makeSparkStrip in the constructor; change
    // both together.
    sparkButton_.SetButton({.picture = &sparkStrip_,
                            .caption = "きらきら",
                            .frame = platform::rectAt(0, 0, 200, 44),
                            .kazu = 11,
                            .capSize = 20});
    sparkButton_.setCapAlign(1 + 4 + 32);
    sparkButton_.SetForeColor(0xFFFFFF, 0xFFFF80, 0xC0C0C0);
    sparkButton_.MakeTip("乗せると光ります");
}

}  // namespace pelto::demo
