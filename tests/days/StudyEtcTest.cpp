/*
 * Queues choices for the その他 menu on the scripted view, then calls StudyEtc(), which takes them
 * up, so each script must be complete before its call. What happened is read from the returned
 * ActivityResult, the shared game state and the view's log. Apart from a confirmed return to the
 * menu and a quit, which throws, the result is the default one.
 */
#include "days/DayCycle.h"

#include "state/Exit.h"
#include "lessons/LessonTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelto::days {
namespace {

class StudyEtcTest : public lessons::LessonTest {};

const char* const kMenu = "その他";

TEST_F(StudyEtcTest, DisplaySpeedIsSetOrKept) {
    view_.answer(kMenu, "表示速度").answer("表示速度", "低速");
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    EXPECT_EQ(state::state().DisplaySpeed, 2.0f);
    // The speed in use is marked (the script's choice must be offered).
    view_.answer(kMenu, "表示速度").answer("表示速度", "▶低速");
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    // The 2.0 checked below comes from the earlier 低速 choice, so a cancel that reset the speed
    // would show.
    view_.answer(kMenu, "表示速度").cancel("表示速度");
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    EXPECT_EQ(state::state().DisplaySpeed, 2.0f);
    view_.answer(kMenu, "表示速度").answer("表示速度", "高速");
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    EXPECT_EQ(state::state().DisplaySpeed, 0.0f);
    EXPECT_TRUE(view_.scriptDone());
    // Each choice is confirmed in the scroller; a cancel says nothing.
    EXPECT_EQ(view_.lines("scroll: 表示速度"),
              (std::vector<std::string>{"を低速にしました", "を低速にしました", "を高速にしました"}));
}

TEST_F(StudyEtcTest, BackToTheMenuOnlyWhenConfirmed) {
    view_.answer(kMenu, "ﾒﾆｭｰへ戻る").cancel("このゲームは記録されません");
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    view_.answer(kMenu, "ﾒﾆｭｰへ戻る").answer("このゲームは記録されません", "やめてﾒﾆｭｰへ戻る");
    // Confirming ends the game at no cost in minutes, while backing out gives the same default
    // result as cancelling the whole menu.
    EXPECT_EQ(StudyEtc(), (ActivityResult{.minutes = 0, .endsGame = true}));
    view_.cancel(kMenu);
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(state::state().ActivityMinutes, 0);
}

TEST_F(StudyEtcTest, ScreenTogglesAndSavesTheSettings) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "pelto-lessons-etc.ini";
    // A file left by an earlier run could already hold SCREEN=YES and hide a toggle that saves
    // nothing.
    std::filesystem::remove(file);
    state::state().SettingsFile = file.string();
    view_.answer(kMenu, "画　　面");
    EXPECT_EQ(StudyEtc(), ActivityResult{});
    EXPECT_TRUE(state::state().Settings.FullScreen);
    EXPECT_EQ(view_.lines("toggle display").size(), 1u);
    std::ifstream saved(file);
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_NE(text.str().find("SCREEN=YES"), std::string::npos) << text.str();
    std::filesystem::remove(file);
}

TEST_F(StudyEtcTest, QuitLeavesThroughTheExitRequest) {
    view_.answer(kMenu, "終　　了");
    EXPECT_THROW(StudyEtc(), state::ExitRequested);
}

}  // namespace
}  // namespace pelto::days
