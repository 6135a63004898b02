/*
 * Shows the player's settings as rows drawn into one control and changes them in place in the game
 * state. Keys and mouse presses both end in step, which alters one value, applies it, saves,
 * repaints and presents, or in close, which only hides the page. The chosen row is the one piece
 * of state kept here; the values are read afresh from the state at each paint. paint only draws
 * into the surface, so callers ask for a present after it.
 */
#include "view/SettingsPage.h"

#include "state/GameState.h"
#include "state/Settings.h"
#include "platform/Keys.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Display.h"

#include <algorithm>
#include <array>

namespace pelto::view {
namespace {

using platform::WindowSize;

constexpr int kRowTop = 48;
constexpr int kRowHeight = 34;
constexpr int kLabelLeft = 60;
constexpr int kValueLeft = 330;
constexpr int kValueWidth = 300;
constexpr int kMarkWidth = 24;  // the column of a ▶ or ◀
constexpr int kCloseRow = SettingsPage::kRowCount - 1;

// The order is the row number used by valueText, step and levelOf, so a new row has to be entered
// in all of them, with the closing row kept last.
constexpr std::array<const char*, SettingsPage::kRowCount> kLabels = {
    "音楽の音量", "効果音の音量", "声の音量", "表示速度", "窓の大きさ", "全画面", "閉じる",
};
// Indexed by DisplaySpeed, 0 to 2, so a higher value is a slower display and → moves towards 低速.
constexpr std::array<const char*, 3> kSpeeds = {"高速", "中速", "低速"};
constexpr std::array<const char*, 6> kSizes = {"１倍", "１.５倍", "２倍", "２.５倍", "３倍", "画面に合わせる"};

int levelOf(const platform::SoundLevels& levels, int row) {
    return row == 0 ? levels.music : row == 1 ? levels.effects : levels.voices;
}

// Gives a reference into levels, so step's clamp writes straight into the settings. Rows 0 to 2
// are meant; anything but 0 and 1 falls to the voices.
int& levelOf(platform::SoundLevels& levels, int row) {
    return row == 0 ? levels.music : row == 1 ? levels.effects : levels.voices;
}

// The position in platform::kWindowSizes also picks the label from kSizes, so the two lists must
// keep the same order.
std::size_t sizeIndex(WindowSize size) {
    return static_cast<std::size_t>(std::find(platform::kWindowSizes.begin(), platform::kWindowSizes.end(), size) -
                                    platform::kWindowSizes.begin());
}

}  // namespace

SettingsPage::SettingsPage(ViewContext& context)
    : Control(platform::rectAt(8, 8, 781, 339)), context_(context) {
    context_.screen.root().addChild(*this);
    setVisible(false);
}

void SettingsPage::open() {
    current_ = 0;
    // Painted while still hidden, so the page appears with the present values and the first row
    // marked.
    paint();
    setVisible(true);
    bringToFront();
    context_.screen.requestPresent();
}

std::string SettingsPage::valueText(int row) const {
    const state::Settings& settings = state::state().Settings;
    switch (row) {
        case 0:
        case 1:
        case 2: return std::to_string(levelOf(settings.Levels, row));
        case 3: return kSpeeds[static_cast<std::size_t>(state::state().DisplaySpeed)];
        case 4: return kSizes[sizeIndex(settings.Size)];
        case 5: return settings.FullScreen ? "する" : "しない";
        default: return "";
    }
}

void SettingsPage::step(int row, int by) {
    state::Settings& settings = state::state().Settings;
    platform::Window& window = context_.screen.window();
    switch (row) {
        case 0:
        case 1:
        case 2: {
            int& level = levelOf(settings.Levels, row);
            level = std::clamp(level + by, 0, platform::SoundLevels::kHighest);
            // Without a sound device object the level is still stored and saved.
            if (context_.sound) context_.sound->SetLevels(settings.Levels);
            // Heard at once: an effect, or a voice, at the new level.
            if (row == 1) context_.playWave(1, "SE-Pipo.wav");
            if (row == 2) context_.playWave(platform::Sound::kFirstVoiceSlot, "はい.wav");
            break;
        }
        case 3:
            state::state().DisplaySpeed =
                static_cast<float>(std::clamp(static_cast<int>(state::state().DisplaySpeed) + by, 0, 2));
            break;
        case 4: {
            // Only the sizes the desktop holds are offered.
            std::size_t k = sizeIndex(settings.Size);
            do {
                // One step round the list in unsigned arithmetic: by + 2 is positive before the
                // cast, and adding the list's size keeps the sum from dropping below zero. With
                // six sizes, ← from k = 0 gives (0 + 6 + 1 - 2) % 6 = 5.
                k = (k + platform::kWindowSizes.size() + static_cast<std::size_t>(by + 2) - 2) %
                    platform::kWindowSizes.size();
            } while (!platform::fitsDesktop(platform::kWindowSizes[k], window.desktopBounds()));
            settings.Size = platform::kWindowSizes[k];
            // In full screen only the choice is stored; ToggleDisplay is handed it at the next
            // switch.
            if (!settings.FullScreen) platform::ResizeWindow(window, settings.Size);
            break;
        }
        // Either direction switches, as by plays no part, and the setting takes whatever
        // ToggleDisplay returns.
        case 5: settings.FullScreen = platform::ToggleDisplay(window, settings.FullScreen, settings.Size); break;
        // The closing row has no value, so ← and → on it leave before anything is saved or
        // repainted.
        default: return;
    }
    state::SaveSettings();
    paint();
    context_.screen.requestPresent();
}

void SettingsPage::close() {
    setVisible(false);
    context_.screen.requestPresent();
}

bool SettingsPage::pickByKey(int key) {
    using namespace platform::Key;
    if (!visible()) return false;
    if (key == Up || key == Down) {
        // Adding kRowCount - 1 is a step back modulo the row count without a negative operand: ↑
        // from row 0 gives (0 + 6) % 7 = 6, the closing row.
        current_ = (current_ + (key == Down ? 1 : kRowCount - 1)) % kRowCount;
        paint();
        context_.screen.requestPresent();
    } else if (key == Left || key == Right) {
        step(current_, key == Right ? 1 : -1);
    } else if (key == Backspace || (key == Enter && current_ == kCloseRow)) {
        close();
    } else if (key == Enter) {
        // Enter on a value acts like →: volumes and speed stop at their upper end, while the
        // window size goes round.
        step(current_, 1);
    } else {
        return false;
    }
    return true;
}

void SettingsPage::onMouseDown(const platform::MouseEvent& e) {
    const int row = (e.y - kRowTop) / kRowHeight;
    // Division truncates towards zero, so a press at y = 20 would give -28 / 34 = 0 and count as
    // the first row; hence the separate test against kRowTop.
    if (e.y < kRowTop || row >= kRowCount) return;
    current_ = row;
    if (row == kCloseRow) {
        close();
        return;
    }
    if (e.x >= kValueLeft && e.x < kValueLeft + kValueWidth) {
        // The halves meet at x = 330 + 150 = 480: 330 to 479 steps down, 480 to 629 steps up.
        step(row, e.x < kValueLeft + kValueWidth / 2 ? -1 : 1);
    } else {
        // A press beside the value only moves the mark; in the other branch step does the
        // painting.
        paint();
        context_.screen.requestPresent();
    }
}

void SettingsPage::paint() {
    platform::Surface& page = surface();
    const platform::Rect all = platform::rectAt(0, 0, width(), height());
    platform::fillRect(page, all, 0x000000);
    platform::frameRect(page, all, 0xFFFFFF);
    platform::frameRect(page, platform::rectAt(3, 3, width() - 6, height() - 6), 0xFFFFFF);
    UCFont& font = context_.font;
    font.SetFontSize(16);
    font.FontWrite(page, "{1&FFF}{2&FFF}設　定", 0, 12, width(), 24, "C");
    for (int row = 0; row < kRowCount; ++row) {
        const int top = kRowTop + kRowHeight * row;
        const bool chosen = row == current_;
        const std::string colour = chosen ? "{1&FF0}{2&FF0}" : "{1&FFF}{2&FFF}";
        if (chosen) platform::frameRect(page, platform::rectAt(kLabelLeft - 24, top, 640, kRowHeight - 4), 0xFFFF00);
        const int h = kRowHeight - 4;
        // The marks stand in columns of their own, so neither the chosen
        // row's label nor a longer value moves anything else.
        if (chosen) font.FontWrite(page, colour + "▶", kLabelLeft - kMarkWidth, top, 0, h, "M");
        font.FontWrite(page, colour + kLabels[static_cast<std::size_t>(row)], kLabelLeft, top, 0, h, "M");
        if (row != kCloseRow) {
            font.FontWrite(page, colour + "◀", kValueLeft, top, 0, h, "M");
            const std::string value = valueText(row);
            // Centred by hand between the arrows, measuring the value without its colour markup: a
            // text 60 wide starts at 330 + (300 - 60) / 2 = 450.
            font.FontWrite(page, colour + value, kValueLeft + (kValueWidth - font.GetTextWidth(value)) / 2, top, 0, h,
                           "M");
            font.FontWrite(page, colour + "▶", kValueLeft + kValueWidth - kMarkWidth, top, 0, h, "M");
        }
    }
    font.SetFontSize(12);
    font.FontWrite(page, "{1&CCC}{2&CCC}Ctrlキーかマウスの右ボタンを押している間は、早送りになります", 0,
                   height() - 34, width(), 24, "C");
}

}  // namespace pelto::view
