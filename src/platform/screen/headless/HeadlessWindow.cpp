/*
 * Turns a test's calls into input events on one queue, which pollEvent hands out in the order they
 * were made. Key events also carry the modifiers held at that moment, tracked across calls. When
 * the queue is empty, waitForEvent gives control to the test's idle handler, so that the handler
 * can queue more input.
 */
#include "platform/screen/headless/HeadlessWindow.h"

#include "platform/pixels/Png.h"

#include <algorithm>
#include <stdexcept>

namespace pelto::platform {

namespace {

InputEvent keyEvent(InputEvent::Kind kind, int key, int held) {
    InputEvent e = InputEvent::at(kind);
    e.key = key;
    e.shift = held;
    return e;
}

int modifierBit(int key) {
    if (key == Key::Shift) return kShiftHeld;
    if (key == Key::Control) return kControlHeld;
    return 0;
}

}  // namespace

HeadlessWindow::HeadlessWindow() : frame_(800, 600) {}

void HeadlessWindow::mouseMove(int x, int y) { push(InputEvent::at(InputEvent::Kind::MouseMove, x, y)); }

void HeadlessWindow::mouseDown(int x, int y, int button, bool doubleClick) {
    push(InputEvent::at(InputEvent::Kind::MouseDown, x, y, button, doubleClick));
}

void HeadlessWindow::mouseUp(int x, int y, int button) { push(InputEvent::at(InputEvent::Kind::MouseUp, x, y, button)); }

void HeadlessWindow::click(int x, int y, int button) {
    mouseDown(x, y, button);
    mouseUp(x, y, button);
}

// A move to a point outside the picture stands for the pointer leaving.
void HeadlessWindow::leaveWindow() { mouseMove(-1, -1); }

void HeadlessWindow::keyDown(int key) {
    // The bit changes before the event is built, so the press of Shift itself already reports
    // Shift held, and its release reports it gone.
    held_ |= modifierBit(key);
    push(keyEvent(InputEvent::Kind::KeyDown, key, held_));
}

void HeadlessWindow::keyUp(int key) {
    held_ &= ~modifierBit(key);
    push(keyEvent(InputEvent::Kind::KeyUp, key, held_));
}

void HeadlessWindow::typeText(std::string text) {
    InputEvent e = InputEvent::at(InputEvent::Kind::Text);
    e.text = std::move(text);
    push(e);
}

void HeadlessWindow::composeText(std::string text, int caret) {
    InputEvent e = InputEvent::at(InputEvent::Kind::Editing);
    e.text = std::move(text);
    e.caret = caret;
    push(e);
}

void HeadlessWindow::drop(int x, int y, DropData data, int shift) {
    InputEvent e = InputEvent::at(InputEvent::Kind::Drop, x, y);
    e.shift = shift;
    e.drop = std::move(data);
    push(e);
}

void HeadlessWindow::turnWheel(int x, int y, int notches) {
    InputEvent e = InputEvent::at(InputEvent::Kind::Wheel, x, y);
    e.wheel = notches;
    push(e);
}

void HeadlessWindow::pressCloseButton() { push(InputEvent::at(InputEvent::Kind::Close)); }

bool HeadlessWindow::savePng(const std::string& path) const { return writePng(frame_, path); }

void HeadlessWindow::present(const Surface& frame) {
    frame_ = frame;
    ++presents_;
    // Runs after the frame and the count are stored, so a handler that reads presentCount() finds
    // this frame included.
    if (presentHandler_) presentHandler_(frame_);
}

bool HeadlessWindow::setFullscreen(bool on) {
    // Only entering full screen can be refused; going back to the window succeeds either way.
    if (on && !fullscreenWorks_) return false;
    fullscreen_ = on;
    return true;
}

std::optional<InputEvent> HeadlessWindow::pollEvent() {
    if (queue_.empty()) return std::nullopt;
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    return e;
}

// Looks through the whole queue without removing anything, so the event found still reaches
// pollEvent in its turn.
bool HeadlessWindow::quitWaiting(bool escapeQuits) {
    return std::any_of(queue_.begin(), queue_.end(), [escapeQuits](const InputEvent& e) {
        return e.kind == InputEvent::Kind::Close ||
               (escapeQuits && e.kind == InputEvent::Kind::KeyDown && e.key == Key::Escape);
    });
}

void HeadlessWindow::waitForEvent(int timeoutMs) {
    // Recorded even when input is already queued and the call returns at once.
    lastWaitMs_ = timeoutMs;
    if (!queue_.empty()) return;
    if (!idleHandler_) throw std::logic_error("the screen waits for input, but the test queued none");
    idleHandler_();
}

}  // namespace pelto::platform
