#include "platform/screen/sdl/SdlWindow.h"

#include "platform/screen/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pelto::platform {
namespace {

// The real window on SDL's "dummy" video driver: windows and the renderer
// exist in memory only.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) before_ = driver;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (before_.empty()) {
            unsetenv("SDL_VIDEODRIVER");
        } else {
            setenv("SDL_VIDEODRIVER", before_.c_str(), 1);
        }
    }

private:
    std::string before_;
};

// The picture shows as large as the window holds it, centred: the input
// method's rectangle follows it one way, the mouse the other, at a whole
// factor, at 1.5 and in a window of another shape (bars at its sides).
TEST_F(SdlWindowTest, PictureAreasAndTheMouseMapLikeThePicture) {
    SdlWindow window(WindowSize::Times2);
    auto pressAt = [&window](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        std::optional<InputEvent> got;
        while (std::optional<InputEvent> event = window.pollEvent()) got = event;
        return got ? std::pair{got->x, got->y} : std::pair{-9999, -9999};
    };
    struct Case { Rect placed; Rect area; Rect shown; std::pair<int, int> press, at; };
    for (const Case& c : {Case{rectAt(0, 0, 1600, 1200), rectAt(10, 20, 100, 30), rectAt(20, 40, 200, 60),
                               {1599, 1199}, {799, 599}},
                          Case{rectAt(0, 0, 1200, 900), rectAt(10, 20, 100, 30), rectAt(15, 30, 150, 45),
                               {15, 30}, {10, 20}},
                          Case{rectAt(0, 0, 1000, 700), rectAt(0, 0, 800, 600), rectAt(33, 0, 933, 700),
                               {33 + 466, 350}, {399, 300}},
                          Case{rectAt(0, 0, 1000, 700), rectAt(0, 0, 800, 600), rectAt(33, 0, 933, 700),
                               {10, 0}, {-20, 0}}}) {
        window.place(c.placed);
        while (window.pollEvent()) {
        }
        EXPECT_EQ(window.toWindow(c.area), c.shown) << c.placed.width();
        EXPECT_EQ(pressAt(c.press.first, c.press.second), c.at) << c.placed.width();
    }
}

// The wheel comes at the pointer's place in the picture, turned up as a
// positive count whichever way the system scrolls; a sideways turn is no event.
TEST_F(SdlWindowTest, TheWheelTurnsAtThePointerInThePicture) {
    SdlWindow window(WindowSize::Times2);
    window.place(rectAt(0, 0, 1600, 1200));
    while (window.pollEvent()) {
    }
    struct Case { Sint32 x, y; Uint32 direction; int notches; };
    for (const Case& c : {Case{0, 1, SDL_MOUSEWHEEL_NORMAL, 1}, Case{0, -2, SDL_MOUSEWHEEL_NORMAL, -2},
                          Case{0, 1, SDL_MOUSEWHEEL_FLIPPED, -1}, Case{3, 0, SDL_MOUSEWHEEL_NORMAL, 0}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = c.x;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        e.wheel.mouseX = 1000;
        e.wheel.mouseY = 300;
        SDL_PushEvent(&e);
        // As with keys, the event may come with the second poll.
        std::optional<InputEvent> got;
        for (int poll = 0; poll < 2 && !got; ++poll) {
            while (std::optional<InputEvent> event = window.pollEvent()) {
                if (event->kind == InputEvent::Kind::Wheel) got = event;
            }
        }
        if (c.notches == 0) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got) << c.y;
        EXPECT_EQ(got->wheel, c.notches);
        EXPECT_EQ(std::pair(got->x, got->y), std::pair(500, 150));
    }
}

// A window asked larger than the desktop opens at the size the desktop fits
// (SDL's dummy display is 1024x768): nothing of it is cut off.
TEST_F(SdlWindowTest, AWindowLargerThanTheDesktopOpensAtTheSizeThatFits) {
    SdlWindow window(WindowSize::Times3);
    const Rect area = windowArea(WindowSize::Times3, window.desktopBounds());
    ASSERT_LT(area.width(), 2400) << "the test needs a desktop smaller than 2400x1800";
    EXPECT_EQ(window.toWindow(rectAt(0, 0, 800, 600)), area);
}

// Files let go together are one drop; text outside a begin and end is a
// drop of its own.
TEST_F(SdlWindowTest, DroppedFilesArriveAsOneDrop) {
    SdlWindow window;
    while (window.pollEvent()) {
    }
    auto push = [](Uint32 type, const char* item) {
        SDL_Event e{};
        e.type = type;
        e.drop.file = item != nullptr ? SDL_strdup(item) : nullptr;
        SDL_PushEvent(&e);
    };
    push(SDL_DROPBEGIN, nullptr);
    push(SDL_DROPFILE, "/tmp/一組.ini");
    push(SDL_DROPFILE, "/tmp/二組.ini");
    push(SDL_DROPCOMPLETE, nullptr);
    push(SDL_DROPTEXT, "ハルカ");

    std::optional<InputEvent> files = window.pollEvent();
    ASSERT_TRUE(files);
    EXPECT_EQ(files->kind, InputEvent::Kind::Drop);
    EXPECT_EQ(files->drop.files, (std::vector<std::string>{"/tmp/一組.ini", "/tmp/二組.ini"}));
    EXPECT_EQ(files->drop.text, "");
    std::optional<InputEvent> text = window.pollEvent();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, InputEvent::Kind::Drop);
    EXPECT_EQ(text->drop.text, "ハルカ");
    EXPECT_TRUE(text->drop.files.empty());
    EXPECT_FALSE(window.pollEvent());
}

// Every key comes with the modifier keys SDL knows are held, so a Shift
// pressed while another control had the focus still counts.
TEST_F(SdlWindowTest, KeysCarryTheModifiersHeld) {
    SdlWindow window;
    while (window.pollEvent()) {
    }
    struct Case { SDL_Keycode sym; Uint16 mod; int key; int shift; };
    const Case cases[] = {{SDLK_UP, KMOD_LSHIFT, Key::Up, kShiftHeld},
                          {SDLK_v, KMOD_RCTRL, 'V', kControlHeld},
                          {SDLK_LEFT, KMOD_LSHIFT | KMOD_LALT, Key::Left, kShiftHeld | kAltHeld},
                          {SDLK_DOWN, KMOD_NONE, Key::Down, 0}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        e.key.keysym.mod = c.mod;
        SDL_PushEvent(&e);
        // A poll ends at the mark SDL leaves where the previous one began
        // reading, so the key may come with the second.
        std::optional<InputEvent> got = window.pollEvent();
        if (!got) got = window.pollEvent();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->key, c.key);
        EXPECT_EQ(got->shift, c.shift) << c.key;
    }
}

// Either Ctrl held is the hurry input, read from the keyboard's state.
TEST_F(SdlWindowTest, EitherControlKeyHurries) {
    SdlWindow window;
    for (SDL_Keymod held : {KMOD_LCTRL, KMOD_RCTRL, KMOD_SHIFT, KMOD_NONE}) {
        SDL_SetModState(held);
        EXPECT_EQ(window.hurryHeld(), (held & KMOD_CTRL) != 0) << held;
    }
}

// The input method's composition comes as Editing events, long ones too,
// with its caret; the clipboard is the desktop's, through SDL.
TEST_F(SdlWindowTest, CompositionsArriveWithTheirCaretAndTheClipboardKeepsText) {
    SdlWindow window;
    while (window.pollEvent()) {
    }
    SDL_Event shortOne{};
    shortOne.type = SDL_TEXTEDITING;
    SDL_strlcpy(shortOne.edit.text, "ひまわ", sizeof(shortOne.edit.text));
    shortOne.edit.start = 2;
    SDL_PushEvent(&shortOne);
    const std::string longText = "ひまわり組のみなさんおはようございます";
    SDL_Event longOne{};
    longOne.type = SDL_TEXTEDITING_EXT;
    longOne.editExt.text = SDL_strdup(longText.c_str());
    longOne.editExt.start = 5;
    SDL_PushEvent(&longOne);

    std::vector<InputEvent> got;
    for (int polls = 0; polls < 4 && got.size() < 2; ++polls) {
        while (std::optional<InputEvent> e = window.pollEvent()) got.push_back(*e);
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, InputEvent::Kind::Editing);
    EXPECT_EQ(got[0].text, "ひまわ");
    EXPECT_EQ(got[0].caret, 2);
    EXPECT_EQ(got[1].kind, InputEvent::Kind::Editing);
    EXPECT_EQ(got[1].text, longText);
    EXPECT_EQ(got[1].caret, 5);

    window.clipboard().setText("さくら組");
    EXPECT_EQ(window.clipboard().text(), "さくら組");
}

}  // namespace
}  // namespace pelto::platform
