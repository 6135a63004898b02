#pragma once

#include "platform/screen/Input.h"
#include "platform/screen/Window.h"
#include "platform/screen/sdl/PictureScaler.h"
#include "platform/screen/sdl/SdlClipboard.h"
#include "platform/WindowSize.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace pelto::platform {

// The game's real window: borderless, centred, titled "ペルト". What each
// frame changed is uploaded to one streaming texture, and the picture is
// shown as large as the window holds it, with black bars beside it
// (PictureScaler keeps it sharp at any size). Mouse positions come back in
// 800x600 pixels whatever the window's size.
class SdlWindow final : public Window, public InputSource {
public:
    // A desktop's display refreshes 60 times a second: a frame shown more
    // often is never seen, and costs a whole window's upload.
    static constexpr int kFramesPerSecond = 60;

    // Opens the window at `size`, as far as the desktop fits it (windowArea).
    // Throws std::runtime_error when SDL cannot open a window (no display).
    explicit SdlWindow(WindowSize size = WindowSize::Times1);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void present(const Surface& frame) override;
    int framesPerSecond() const override { return kFramesPerSecond; }
    void setCursor(Cursor cursor) override;
    void captureMouse(bool on) override;
    void setDragTest(std::function<bool(int, int)> test) override { dragTest_ = std::move(test); }
    bool setFullscreen(bool on) override;
    Rect desktopBounds() override;
    void place(const Rect& outer) override;
    void setTopMost(bool on) override;
    void setTextInputRect(const Rect& area) override;
    Clipboard& clipboard() override { return clipboard_; }
    // An area of the 800x600 picture in window coordinates, scaled and
    // offset as the picture is shown.
    Rect toWindow(const Rect& area) const;

    std::optional<InputEvent> pollEvent() override;
    void waitForEvent(int timeoutMs) override;
    bool hurryHeld() override;
    bool quitWaiting(bool escapeQuits) override;

private:
    static int hitTest(SDL_Window* window, const void* area, void* self);
    void showTexture();
    // The picture's place in the window, and the picture's pixel at a
    // window point.
    Rect shownArea() const;
    std::pair<int, int> toPicture(int x, int y) const;
    // How big the window really is on the screen, asked of the window
    // system: SDL keeps its own idea of it, which an X server without a
    // window manager never corrects.
    std::pair<int, int> actualSize() const;
    // Reads the devices anew (their events stay queued for the screen), at
    // most every few milliseconds: hurryHeld and quitWaiting are asked by
    // every wait, thousands of times in a count-up.
    void readDevicesNowAndThen();
    // One drop event for what another program let go where the pointer is.
    InputEvent dropHere(DropData data) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    PictureScaler scaler_;
    // The picture as shown: a new frame is compared with it, and only what
    // differs is uploaded.
    Surface lastFrame_;
    // Whether the renderer's picture stays between presents (the software
    // renderer draws into the window's own): then only the changed areas
    // are drawn again, while an OpenGL one redraws the whole picture.
    bool keepsPicture_ = false;
    bool captured_ = false;
    SdlClipboard clipboard_;
    std::function<bool(int, int)> dragTest_;
    // Full screen done by covering the desktop with the window itself.
    bool coversDesktop_ = false;
    std::uint32_t devicesReadAtMs_ = 0;
    std::array<SDL_Cursor*, 13> cursors_{};
    // Files and texts of a drop in progress (between its begin and end).
    std::optional<DropData> dropping_;
};

}  // namespace pelto::platform
