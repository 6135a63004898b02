/*
 * Runs the menu of whole-game actions; none uses up class time, so each returns 0 except the 999
 * of a game given up.
 */
#include "lessons/Activities.h"

#include "core/DayCycle.h"
#include "core/GameState.h"
#include "core/StartUp.h"
#include "core/View.h"

namespace pelto::lessons {

int StudyEtc() {
    core::GameView& view = core::view();
    view.WriteMessageScroll("その他");
    core::state().ActivityMinutes = 0;
    switch (view.MakeSubMenu("その他", {"表示速度", "ﾒﾆｭｰへ戻る", "画　　面", "終　　了"})) {
    case 0:
        // The menu index is the stored speed, 0 for 高速 to 2 for 低速; a negative index keeps the old
        // one.
        if (int speed = view.MakeSubMenu("表示速度", {"高速", "中速", "低速"}); speed >= 0) {
            core::state().DisplaySpeed = static_cast<float>(speed);
        }
        return 0;
    case 1:
        // 999 tells the day loop the player gave up the game.
        return core::Owari() ? 999 : 0;
    case 2:
        core::MainMenu(core::kToggleScreen);
        return 0;
    case 3:
        core::ExitProgram();
    default:
        return 0;
    }
}

}  // namespace pelto::lessons
