#pragma once

#include "platform/screen/Input.h"
#include "platform/screen/Window.h"
#include "platform/screen/headless/HeadlessClipboard.h"

#include <deque>
#include <functional>
#include <string>

namespace pelto::platform {

// The window of tests and tools: nothing on a display. Input is queued by the
// test in 800x600 pixels, every presented frame is kept to be read as pixels
// or saved as PNG, and what the screen asked of the window (cursor, capture,
// full screen, placement) is recorded. Time is whatever clock is installed;
// tests install the virtual clock.
class HeadlessWindow final : public Window, public InputSource {
public:
    HeadlessWindow();

    void mouseMove(int x, int y);
    void mouseDown(int x, int y, int button = kLeftButton, bool doubleClick = false);
    void mouseUp(int x, int y, int button = kLeftButton);
    // A press and a release at the same place.
    void click(int x, int y, int button = kLeftButton);
    void leaveWindow();
    void keyDown(int key);
    void keyUp(int key);
    void typeText(std::string text);
    // The input method shows `text` as composed so far, its caret after
    // `caret` characters; "" ends the composition.
    void composeText(std::string text, int caret);
    void pressCloseButton();
    // Another program lets go of text or files at (x, y).
    void drop(int x, int y, DropData data, int shift = 0);
    // The mouse wheel turned at (x, y) by `notches`, positive up.
    void turnWheel(int x, int y, int notches);
    bool inputPending() const { return !queue_.empty(); }
    // The player holds (or lets go of) the hurry input.
    void holdHurry(bool held) { hurry_ = held; }
    bool hurryHeld() override { return hurry_; }
    bool quitWaiting(bool escapeQuits) override;

    // Called when the screen waits for input and none is queued: it may queue
    // some or let virtual time pass. Without one, such a wait throws
    // std::logic_error instead of hanging the test.
    void setIdleHandler(std::function<void()> handler) { idleHandler_ = std::move(handler); }
    // How long the last wait for input would have slept at most, in
    // milliseconds; -1 for until input came.
    int lastWaitMs() const { return lastWaitMs_; }
    // Called with every frame as it is presented (a tool saving the frames
    // of an animation).
    void setPresentHandler(std::function<void(const Surface&)> handler) { presentHandler_ = std::move(handler); }

    const Surface& frame() const { return frame_; }
    int presentCount() const { return presents_; }
    bool savePng(const std::string& path) const;
    Cursor cursor() const { return cursor_; }
    bool mouseCaptured() const { return captured_; }
    bool fullscreen() const { return fullscreen_; }
    const Rect& placement() const { return placement_; }
    bool topMost() const { return topMost_; }
    // What the window system would do with a mouse press at (x, y).
    bool pressDragsWindow(int x, int y) const { return dragTest_ && dragTest_(x, y); }

    // How the pretend window system answers.
    void setFullscreenWorks(bool works) { fullscreenWorks_ = works; }
    void setDesktop(const Rect& desktop) { desktop_ = desktop; }

    void present(const Surface& frame) override;
    // Every frame presented is kept unless a display rate is set.
    int framesPerSecond() const override { return framesPerSecond_; }
    void setFramesPerSecond(int rate) { framesPerSecond_ = rate; }
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    void captureMouse(bool on) override { captured_ = on; }
    void setDragTest(std::function<bool(int, int)> test) override { dragTest_ = std::move(test); }
    bool setFullscreen(bool on) override;
    Rect desktopBounds() override { return desktop_; }
    void place(const Rect& outer) override { placement_ = outer; }
    void setTopMost(bool on) override { topMost_ = on; }
    void setTextInputRect(const Rect& area) override { textInputRect_ = area; }
    HeadlessClipboard& clipboard() override { return clipboard_; }
    const Rect& textInputRect() const { return textInputRect_; }
    void setClipboard(std::string text) { clipboard_.setText(text); }

    std::optional<InputEvent> pollEvent() override;
    void waitForEvent(int timeoutMs) override;

private:
    void push(InputEvent event) { queue_.push_back(std::move(event)); }

    std::deque<InputEvent> queue_;
    std::function<void()> idleHandler_;
    int lastWaitMs_ = 0;
    std::function<void(const Surface&)> presentHandler_;
    Surface frame_;
    int presents_ = 0;
    int framesPerSecond_ = 0;
    Cursor cursor_ = Cursor::Arrow;
    bool captured_ = false;
    int held_ = 0;  // the modifier keys pressed and not yet released
    bool hurry_ = false;
    bool fullscreen_ = false;
    bool fullscreenWorks_ = true;
    bool topMost_ = false;
    Rect desktop_{0, 0, 1280, 1024};
    Rect placement_{};
    Rect textInputRect_{};
    HeadlessClipboard clipboard_;
    std::function<bool(int, int)> dragTest_;
};

}  // namespace pelto::platform
