#pragma once

#include "state/GameState.h"
#include "platform/Clock.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/FaceDraw.h"
#include "view/PictureStore.h"
#include "view/UCFont.h"
#include "view/ViewContext.h"

#include <string>
#include <vector>

namespace pelto::testing {

// What a part of the classroom screen needs, on the headless window with the
// virtual clock: the generated pictures and face parts of the build, a
// silent sound player that logs, and the selection values. Messages meant
// for the scroller are collected in `messages`.
struct ClassroomFixture {
    ClassroomFixture() {
        state::resetState();
        pictures.load(std::string(PELTO_APP_DIR) + "/pelto-pic");
        pictures.faces().load(std::string(PELTO_APP_DIR) + "/pelto-bmp");
        screen.root().surface() = pictures["Classroom"];
        screen.setEscapeQuits(false);
        sound.InitSound(std::string(PELTO_APP_DIR) + "/Pelto-Wav", 30);
        context.writeMessage = [this](const std::string& m) { messages.push_back(m); };
    }

    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::Screen screen{window, window};
    view::UCFont font;
    view::PictureStore pictures;
    view::Selection selection;
    platform::HeadlessSound sound;
    view::ViewContext context{screen, font, pictures, selection, &sound, {}};
    std::vector<std::string> messages;
};

}  // namespace pelto::testing
