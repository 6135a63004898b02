#include "platform/screen/sdl/SdlWindow.h"

#include "platform/screen/DescriptorWatch.h"
#include "platform/pixels/ChangedAreas.h"
#include "platform/screen/Display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelto::platform {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// How often a wait reads the keyboard and the mouse for the hurry input.
constexpr Uint32 kDeviceReadMs = 5;
// How long a window manager may take to make the window full screen.
constexpr int kFullscreenAnswerMs = 500;

int keyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // The keypad's digits pick sub-menu lines like the row above the letters.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Key::F1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_END: return Key::End;
        case SDLK_HOME: return Key::Home;
        case SDLK_LEFT: return Key::Left;
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_DELETE: return Key::Delete;
        default: return 0;
    }
}

InputEvent editing(const char* text, int caret) {
    InputEvent e = InputEvent::at(InputEvent::Kind::Editing);
    e.text = text != nullptr ? text : "";
    e.caret = caret;
    return e;
}

int buttonBit(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return kLeftButton;
        case SDL_BUTTON_RIGHT: return kRightButton;
        case SDL_BUTTON_MIDDLE: return kMiddleButton;
        default: return 0;
    }
}

int modifierBits(Uint16 mods) {
    return ((mods & KMOD_SHIFT) != 0 ? kShiftHeld : 0) | ((mods & KMOD_CTRL) != 0 ? kControlHeld : 0) |
           ((mods & KMOD_ALT) != 0 ? kAltHeld : 0);
}

SDL_SystemCursor systemCursor(Cursor cursor) {
    switch (cursor) {
        case Cursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
        case Cursor::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
        case Cursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
        case Cursor::ArrowWait: return SDL_SYSTEM_CURSOR_WAITARROW;
        case Cursor::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case Cursor::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
        case Cursor::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
        case Cursor::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
        case Cursor::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case Cursor::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
        case Cursor::No: return SDL_SYSTEM_CURSOR_NO;
        default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

}  // namespace

SdlWindow::SdlWindow(WindowSize size) : lastFrame_(kWidth, kHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
    }
    // With no desktop SDL falls back to drawing into memory, where nobody
    // would ever see the game: that counts as no display unless someone
    // asked for such a driver on purpose.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to show a window on");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Compositions longer than SDL's short event (a few Japanese words)
    // arrive whole.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // A click that activates the window also counts, as the game expects.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A double click is two presses at nearly one point, as desktops count
    // it; SDL's own allowance (32 pixels) spans two rows of a list.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    // A window larger than the desktop would be cut off where the player
    // cannot move it back: the size is what the desktop fits.
    SDL_Rect desktop{0, 0, kWidth, kHeight};
    SDL_GetDisplayBounds(0, &desktop);
    const Rect area = windowArea(size, rectAt(desktop.x, desktop.y, desktop.w, desktop.h));
    window_ = SDL_CreateWindow("ペルト", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.width(),
                               area.height(), SDL_WINDOW_BORDERLESS);
    // Measured on a machine without a GPU (OpenGL on llvmpipe), the software
    // renderer into the window system's own picture costs a third of the CPU
    // and half the memory of an OpenGL one, with 2 threads instead of 33: a
    // frame that changes a few per cent of its pixels needs no GPU. The
    // environment's SDL_RENDER_DRIVER still chooses another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        keepsPicture_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (renderer_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth,
                                     kHeight);
    }
    if (!texture_) {
        std::string error = SDL_GetError();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no window can be opened: " + error);
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetWindowHitTest(window_, [](SDL_Window* w, const SDL_Point* p, void* self) {
        return static_cast<SDL_HitTestResult>(hitTest(w, p, self));
    }, this);
    present(lastFrame_);
}

SdlWindow::~SdlWindow() {
    for (SDL_Cursor* c : cursors_) {
        if (c) SDL_FreeCursor(c);
    }
    if (captured_) SDL_CaptureMouse(SDL_FALSE);
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::hitTest(SDL_Window*, const void* area, void* self) {
    auto* me = static_cast<SdlWindow*>(self);
    const auto* p = static_cast<const SDL_Point*>(area);
    if (!me->dragTest_) return SDL_HITTEST_NORMAL;
    const auto [x, y] = me->toPicture(p->x, p->y);
    return me->dragTest_(x, y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

void SdlWindow::present(const Surface& frame) {
    if (&frame == &lastFrame_) {
        SDL_UpdateTexture(texture_, nullptr, lastFrame_.pixels().data(), kWidth * 4);
        showTexture();
        return;
    }
    // Only what changed since the frame shown last is uploaded and drawn;
    // an unchanged frame is not shown again.
    const std::vector<Rect> changed = ChangedAreas(lastFrame_, frame);
    if (changed.empty()) return;
    for (const Rect& area : changed) {
        for (int y = area.top; y < area.bottom; ++y) {
            std::copy(frame.row(y) + area.left, frame.row(y) + area.right, lastFrame_.row(y) + area.left);
        }
        const SDL_Rect r{area.left, area.top, area.width(), area.height()};
        SDL_UpdateTexture(texture_, &r, lastFrame_.row(area.top) + area.left, kWidth * 4);
    }
    const std::optional<std::vector<SDL_Rect>> drawn =
        keepsPicture_ ? scaler_.drawAreas(renderer_, texture_, changed) : std::nullopt;
    if (!drawn) {
        showTexture();
        return;
    }
    // The software renderer draws into the window's own picture, and its
    // present sends the whole of it to the window system (at 2400x1800 a
    // frame's 17 MB): the areas drawn are sent instead.
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window_, drawn->data(), static_cast<int>(drawn->size()));
}

void SdlWindow::showTexture() {
    scaler_.draw(renderer_, texture_);
    SDL_RenderPresent(renderer_);
}

Rect SdlWindow::shownArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return pictureArea(width, height);
}

std::pair<int, int> SdlWindow::toPicture(int x, int y) const {
    const Rect area = shownArea();
    if (area.width() <= 0 || area.height() <= 0) return {x, y};
    // Rounded down, also left of and above the picture (a bar's pixels lie
    // outside it).
    auto along = [](int p, int start, int length, int size) {
        const long offset = static_cast<long>(p - start) * size;
        return static_cast<int>(offset >= 0 ? offset / length : (offset - length + 1) / length);
    };
    return {along(x, area.left, area.width(), kWidth), along(y, area.top, area.height(), kHeight)};
}

void SdlWindow::setCursor(Cursor cursor) {
    auto index = static_cast<std::size_t>(cursor);
    if (index >= cursors_.size()) return;
    if (!cursors_[index]) cursors_[index] = SDL_CreateSystemCursor(systemCursor(cursor));
    if (cursors_[index]) SDL_SetCursor(cursors_[index]);
}

void SdlWindow::captureMouse(bool on) {
    captured_ = on;
    SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

// Without a window manager an X server never makes the window full screen,
// while SDL takes it for the desktop's size and lays the picture out for a
// window that is not there (shifted, its right and bottom cut off). The
// window then covers the desktop itself, which such a server allows, and
// SDL's idea of its size stays true.
bool SdlWindow::setFullscreen(bool on) {
    if (!on && coversDesktop_) {
        coversDesktop_ = false;  // the caller places the window again
        return true;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (!on) return true;
    const Rect desktop = desktopBounds();
    const std::pair<int, int> full{desktop.width(), desktop.height()};
    // A window manager answers in its own time.
    for (int waitedMs = 0; actualSize() != full; waitedMs += 10) {
        if (waitedMs >= kFullscreenAnswerMs) break;
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    if (actualSize() == full) return true;
    SDL_SetWindowFullscreen(window_, 0);
    coversDesktop_ = true;
    place(desktop);
    return true;
}

void SdlWindow::readDevicesNowAndThen() {
    Uint32 now = SDL_GetTicks();
    if (now - devicesReadAtMs_ >= kDeviceReadMs) {
        devicesReadAtMs_ = now;
        SDL_PumpEvents();
    }
}

bool SdlWindow::hurryHeld() {
    readDevicesNowAndThen();
    return (SDL_GetModState() & KMOD_CTRL) != 0 ||
           (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
}

bool SdlWindow::quitWaiting(bool escapeQuits) {
    readDevicesNowAndThen();
    if (SDL_HasEvent(SDL_QUIT) == SDL_TRUE) return true;
    // Looked at a batch at a time: the queue holds what the player did during
    // the wait, seldom more than a few dozen events.
    std::array<SDL_Event, 64> events;
    int n = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_PEEKEVENT, SDL_WINDOWEVENT,
                           SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i) {
        if (events[static_cast<std::size_t>(i)].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    }
    if (!escapeQuits) return false;
    n = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
    for (int i = 0; i < n; ++i) {
        if (events[static_cast<std::size_t>(i)].key.keysym.sym == SDLK_ESCAPE) return true;
    }
    return false;
}

std::pair<int, int> SdlWindow::actualSize() const {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(PELTO_WITH_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes a;
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) != 0) {
        return {a.width, a.height};
    }
#endif
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Rect SdlWindow::desktopBounds() {
    SDL_Rect r{0, 0, kWidth, kHeight};
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_GetDisplayBounds(display < 0 ? 0 : display, &r);
    return rectAt(r.x, r.y, r.w, r.h);
}

void SdlWindow::place(const Rect& outer) {
    SDL_SetWindowSize(window_, outer.width(), outer.height());
    SDL_SetWindowPosition(window_, outer.left, outer.top);
    showTexture();
}

void SdlWindow::setTopMost(bool on) { SDL_SetWindowAlwaysOnTop(window_, on ? SDL_TRUE : SDL_FALSE); }

Rect SdlWindow::toWindow(const Rect& area) const {
    const Rect shown = shownArea();
    auto along = [](int p, int start, int length, int size) {
        return start + static_cast<int>(static_cast<long>(p) * length / size);
    };
    return {along(area.left, shown.left, shown.width(), kWidth), along(area.top, shown.top, shown.height(), kHeight),
            along(area.right, shown.left, shown.width(), kWidth),
            along(area.bottom, shown.top, shown.height(), kHeight)};
}

void SdlWindow::setTextInputRect(const Rect& area) {
    // The input method's candidate window sits under the edited text where
    // the scaled, letterboxed picture shows it.
    Rect shown = toWindow(area);
    SDL_Rect r{shown.left, shown.top, shown.width(), shown.height()};
    SDL_SetTextInputRect(&r);
}

InputEvent SdlWindow::dropHere(DropData data) const {
    // SDL gives no position with a drop: the pointer's place on the desktop,
    // less the window's, mapped into the picture like every mouse event.
    int desktopX = 0;
    int desktopY = 0;
    int windowX = 0;
    int windowY = 0;
    Uint32 held = SDL_GetGlobalMouseState(&desktopX, &desktopY);
    SDL_GetWindowPosition(window_, &windowX, &windowY);
    const auto [x, y] = toPicture(desktopX - windowX, desktopY - windowY);
    InputEvent e = InputEvent::at(InputEvent::Kind::Drop, x, y);
    for (Uint8 b : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        if ((held & SDL_BUTTON(b)) != 0) e.button |= buttonBit(b);
    }
    e.shift = modifierBits(SDL_GetModState());
    e.drop = std::move(data);
    return e;
}

std::optional<InputEvent> SdlWindow::pollEvent() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return InputEvent::at(InputEvent::Kind::Close);
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: return InputEvent::at(InputEvent::Kind::Close);
                    case SDL_WINDOWEVENT_LEAVE:
                        if (!captured_) return InputEvent::at(InputEvent::Kind::MouseMove, -1, -1);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: showTexture(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                present(lastFrame_);
                break;
            case SDL_MOUSEMOTION: {
                const auto [x, y] = toPicture(e.motion.x, e.motion.y);
                return InputEvent::at(InputEvent::Kind::MouseMove, x, y);
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int bit = buttonBit(e.button.button);
                if (bit == 0) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const auto [x, y] = toPicture(e.button.x, e.button.y);
                return InputEvent::at(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, x, y, bit,
                                      down && e.button.clicks >= 2);
            }
            case SDL_MOUSEWHEEL: {
                // Only turns up and down count; a flipped wheel (natural
                // scrolling) reports them the other way round.
                if (e.wheel.y == 0) break;
                const auto [x, y] = toPicture(e.wheel.mouseX, e.wheel.mouseY);
                InputEvent w = InputEvent::at(InputEvent::Kind::Wheel, x, y);
                w.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                return w;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int key = keyCode(e.key.keysym.sym);
                if (key == 0) break;
                InputEvent k;
                k.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                k.key = key;
                k.shift = modifierBits(e.key.keysym.mod);
                return k;
            }
            // A drop comes as items between a begin and a complete event;
            // an item outside them is a drop of its own.
            case SDL_DROPBEGIN:
                dropping_ = DropData{};
                break;
            case SDL_DROPFILE:
            case SDL_DROPTEXT: {
                std::string item = e.drop.file != nullptr ? e.drop.file : "";
                SDL_free(e.drop.file);
                DropData single;
                DropData& data = dropping_ ? *dropping_ : single;
                if (e.type == SDL_DROPFILE) {
                    data.files.push_back(std::move(item));
                } else {
                    data.text += item;
                }
                if (!dropping_) return dropHere(std::move(single));
                break;
            }
            case SDL_DROPCOMPLETE:
                if (dropping_) {
                    DropData data = std::move(*dropping_);
                    dropping_.reset();
                    if (!data.files.empty() || !data.text.empty()) return dropHere(std::move(data));
                }
                break;
            case SDL_TEXTINPUT: {
                InputEvent t;
                t.kind = InputEvent::Kind::Text;
                t.text = e.text.text;
                return t;
            }
            case SDL_TEXTEDITING:
                return editing(e.edit.text, e.edit.start);
            case SDL_TEXTEDITING_EXT: {
                InputEvent t = editing(e.editExt.text, e.editExt.start);
                SDL_free(e.editExt.text);
                return t;
            }
            default:
                break;
        }
    }
    return std::nullopt;
}

void SdlWindow::waitForEvent(int timeoutMs) {
    // A watched descriptor that becomes readable ends the wait with an
    // event of no meaning, which pollEvent passes over.
    DescriptorWatch::waitWatching([timeoutMs] { SDL_WaitEventTimeout(nullptr, timeoutMs); },
                                  [] {
                                      SDL_Event wake{};
                                      wake.type = SDL_USEREVENT;
                                      SDL_PushEvent(&wake);
                                  });
}

}  // namespace pelto::platform
