#include "days/DayCycle.h"

#include "state/GameState.h"
#include "days/StartUp.h"
#include "state/GameView.h"

#include <string>
#include <vector>

namespace pelto::days {
namespace {

constexpr const char* kSpeeds[] = {"高速", "中速", "低速"};

// The speed menu marks the speed in use, so the player sees what he has
// before changing it, and the scroller confirms a change.
void chooseDisplaySpeed(state::GameView& view) {
    float& current = state::state().DisplaySpeed;
    std::vector<std::string> lines;
    for (int k = 0; k < 3; ++k) lines.push_back((k == static_cast<int>(current) ? "▶" : "") + std::string(kSpeeds[k]));
    int speed = view.MakeSubMenu("表示速度", lines);
    if (speed < 0 || speed > 2) return;
    current = static_cast<float>(speed);
    view.WriteMessageScroll(std::string("表示速度を") + kSpeeds[speed] + "にしました");
}

}  // namespace

ActivityResult StudyEtc() {
    state::GameView& view = state::view();
    view.WriteMessageScroll("その他");
    state::state().ActivityMinutes = 0;
    switch (view.MakeSubMenu("その他", {"表示速度", "ﾒﾆｭｰへ戻る", "画　　面", "終　　了", "設　　定"})) {
    case 0:
        chooseDisplaySpeed(view);
        return {};
    case 1:
        return {.minutes = 0, .endsGame = Owari()};
    case 2:
        MainMenu(kToggleScreen);
        return {};
    case 3:
        ExitProgram();
    case 4:
        MainMenu(kSettings);
        return {};
    default:
        return {};
    }
}

}  // namespace pelto::days
