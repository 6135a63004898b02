#pragma once

#include "platform/screen/Screen.h"
#include "platform/Sound.h"
#include "view/PictureStore.h"
#include "view/UCFont.h"

#include <functional>
#include <optional>
#include <string>

namespace pelto::view {

// What a menu or a student choice answers when the player cancels it.
inline constexpr int kCancelled = -1;

// The main window's selection values. Clicks and keys only set them; the
// game code waiting for the player reads and clears them.
struct Selection {
    // Nothing until the player answers; then the chosen line, or the
    // student 0..5, or kCancelled.
    std::optional<int> SelectedSubMenu;
    std::optional<int> SelectedStudent;
    // The activity word picked on the bar, until the day loop takes it
    // (MainWindow::WaitCommand); "" when none.
    std::string PendingCommand;
    bool SelectingStudent = false;  // a student is being picked with the mouse
    bool PushHit = false;           // the push prompt was answered
};

// What every part of the classroom screen shares: the screen its controls
// live on (the root's picture is the classroom background), the one styled
// text renderer, the picture store, the selection values and the sound.
struct ViewContext {
    platform::Screen& screen;
    UCFont& font;
    const PictureStore& pictures;
    Selection& selection;
    platform::Sound* sound = nullptr;  // nullptr: the game runs silent
    // Writes one line into the message scroller (set by the main window).
    std::function<void(const std::string&)> writeMessage;

    // The classroom picture beneath every control.
    const platform::Surface& background() const { return screen.root().surface(); }
    // Plays a sound file on a slot; false when nothing plays.
    bool playWave(int slot, const std::string& file, int pitch = 0) const {
        return sound && sound->PlayWave(slot, file, pitch);
    }
    // Shows a control's new picture at once, without handling any input:
    // the animations and the scroller draw step by step inside one call.
    void showNow(platform::Control& control) const;
    // Handles window events (clicks, keys, timers) until done() holds: the
    // waits for the player, each a new question. The events after the one
    // that answered stay queued for the next wait.
    void waitUntil(const std::function<bool()>& done) const;
};

}  // namespace pelto::view
