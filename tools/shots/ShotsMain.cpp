// pelto-shots OUTDIR: plays one scripted game of the first shipped class on
// the real screens, headless, on the virtual clock with a fixed seed, and
// saves the moments worth looking at as 800x600 PNGs into OUTDIR. Exits
// with 1 when the game failed or a picture was not made.

#include "Gallery.h"
#include "ProgramFolder.h"
#include "ScreenPlayer.h"

#include "base/CommandLine.h"
#include "app/Program.h"
#include "state/ClassList.h"
#include "state/GameState.h"
#include "editor/ClassEditor.h"
#include "state/ClassFile.h"
#include "platform/Clock.h"
#include "base/Files.h"
#include "platform/screen/Input.h"
#include "platform/Random.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "platform/screen/sdl/TtfFonts.h"
#include "view/MainWindow.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>

namespace pelto::shots {
namespace {

constexpr double kSeed = 4242;
// うとうと組: sleepy enough that some come late.
constexpr int kClassRow = 3;
// Games played, a day apart, for the history's chart.
constexpr int kGames = 5;
// Rounds of the player looking (half a second each) while the pointer rests
// on a button: long past the tooltip's delay.
constexpr int kRestRounds = 3;

// Balloon texts drawn on two lines: a ";" in the text, or one of the
// phrases the balloon breaks by itself.
bool drawnOnTwoLines(const std::string& text) {
    static constexpr std::string_view kBroken[] = {
        "ありがとうございました", "だからなんでしょうか", "受かるわけねぇだろ", "受かったと思います",
        "おはようございます",     "別れがつらいです",     "また教えてください",
    };
    if (text.find(';') != std::string::npos) return true;
    return std::any_of(std::begin(kBroken), std::end(kBroken),
                       [&](std::string_view p) { return text.find(p) != std::string::npos; });
}

// Presses and releases each key in turn, Shift held down when asked.
void pressKeys(platform::HeadlessWindow& window, std::initializer_list<int> keys, bool shift = false) {
    if (shift) window.keyDown(platform::Key::Shift);
    for (int key : keys) {
        window.keyDown(key);
        window.keyUp(key);
    }
    if (shift) window.keyUp(platform::Key::Shift);
}

// Decides which frames of the game become which pictures.
class ShotTaker {
public:
    ShotTaker(Gallery& gallery, platform::HeadlessWindow& window, platform::HeadlessSound& sound)
        : gallery_(gallery), window_(window), sound_(sound) {}

    // The very first frame is the title, shown while the game loads.
    void presentedWhileLoading(const platform::Surface& frame) { gallery_.save("title", frame); }

    void follow(app::Program& program, ScreenPlayer& player) {
        main_ = &program.mainWindow();
        screen_ = &program.screen();
        player_ = &player;
        window_.setPresentHandler([this](const platform::Surface& frame) { presented(frame); });
        player.BeforeAnswer = [this](Waiting waiting) { return atWait(waiting); };
    }

private:
    const platform::Surface& frame() const { return window_.frame(); }

    // Animations show frames inside one call: the score counting up and the
    // principal's mouth.
    void presented(const platform::Surface& shown) {
        boardFrames_ = shownOnScreen(main_->score().board()) ? boardFrames_ + 1 : 0;
        if (boardFrames_ == 3) gallery_.keepForLater("score", shown);
        if (boardFrames_ == 12) gallery_.save("score", shown);

        // The principal's voice plays on slot 4 as he starts to speak.
        const auto& log = sound_.log();
        if (log.size() != soundsSeen_) {
            soundsSeen_ = log.size();
            framesSinceVoice_ = log.back().starts_with("wave 4 ") ? 0 : -1;
        }
        if (framesSinceVoice_ >= 0 && ++framesSinceVoice_ == 3 && state::state().KochoPresent) {
            if (studentsPresent() > 0) {
                gallery_.save("principal", shown);
            } else {
                gallery_.keepForLater("principal", shown);
            }
        }
    }

    bool atWait(Waiting waiting) {
        const state::ClassState& c = state::state().Class;
        switch (waiting) {
            case Waiting::StartScreen:
                if (!player_->finalScreenSeen()) gallery_.save("start", frame());
                break;
            case Waiting::ContextMenu:
                gallery_.save("class-menu", frame());
                break;
            case Waiting::HistoryScreen:
                return atHistory();
            case Waiting::FinalScreen:
                return atFinalScreen();
            case Waiting::StudentChoice:
                gallery_.save("choose-student", frame());
                break;
            case Waiting::PushPrompt:
                // The day's end waits with its score against the principal's scale.
                if (main_->scroller().lines()[1].starts_with("本日")) gallery_.save("dayend-wait", frame());
                if (c.DaysLeft == 0 && examined() >= 3) gallery_.save("exam", frame());
                if (c.DaysLeft == 0 && examined() >= 1) gallery_.keepForLater("exam", frame());
                break;
            case Waiting::CareerPage:
                // Two students have their school already; then the review.
                if (main_->careerPage().reviewing()) gallery_.save("career-review", frame());
                else if (++careerMenus_ == 3) gallery_.save("career", frame());
                break;
            case Waiting::SubMenu:
                if (player_->activitiesToday() > 0) gallery_.save("submenu", frame());
                if (player_->activitiesToday() == 1 && !gallery_.saved("tooltip")) return restAfterClick();
                break;
            case Waiting::DayMenu:
                return atDayMenu();
            default:
                break;
        }
        return false;
    }

    // The ranking, then the chart of the scores in its place.
    bool atHistory() {
        view::HistoryScreen& history = main_->history();
        if (history.showsChart()) {
            gallery_.save("history-chart", frame());
            return false;
        }
        gallery_.save("history", frame());
        if (gallery_.saved("history-chart")) return false;
        player_->clickOn(history.pageButton(), "the history's " + history.pageButton().caption());
        return true;
    }

    // The certificate, then its second page with the progress charts; the
    // player then closes the screen from there.
    bool atFinalScreen() {
        view::FinalScreen& final = main_->finalScreen();
        if (final.showsProgress()) {
            gallery_.save("progress", frame());
            return false;
        }
        gallery_.save("final", frame());
        if (gallery_.saved("progress")) return false;
        player_->clickOn(final.pageButton(), "the final screen's " + final.pageButton().caption());
        return true;
    }

    // The first wait of a day shows the morning's arrivals; the balloons
    // are wanted several, with both one-line and two-line texts, after an
    // activity or from the greetings.
    bool atDayMenu() {
        if (lookAtMessageLog()) return true;
        bool morning = player_->activitiesToday() == 0;
        if (morning) {
            const auto& students = state::state().Students;
            bool late = std::any_of(students.begin(), students.end(), [](const state::Student& s) {
                return s.LateMinutes > 0;
            });
            if (late) gallery_.save("morning", frame());
            gallery_.keepForLater("morning", frame());
        }
        int oneLine = 0;
        int twoLines = 0;
        for (int i = 0; i < 6; ++i) {
            if (!shownOnScreen(main_->desks().balloon(i))) continue;
            bool two = drawnOnTwoLines(state::state().Students[static_cast<std::size_t>(i)].MsgShown);
            (two ? twoLines : oneLine) += 1;
        }
        if (oneLine + twoLines >= 3 && oneLine > 0 && twoLines > 0) gallery_.save("balloons", frame());
        if (oneLine + twoLines >= 4) gallery_.keepForLater("balloons", frame());
        if (morning && leafThroughInfo()) return true;
        return morning && restOnFirstActivity();
    }

    // F10 opens the message log in the second day's afternoon; the next
    // round shoots it and puts it away.
    bool lookAtMessageLog() {
        if (gallery_.saved("message-log") || player_->schoolDay() != 2 || player_->activitiesToday() < 4) return false;
        const bool open = main_->messageLog().isOpen();
        if (open) gallery_.save("message-log", frame());
        pressKeys(window_, {platform::Key::F1 + 9});
        return !open;
    }

    // The pointer resting on 黒板, the first button of the bar, at the
    // window's left edge: its tooltip is pushed back inside the window and
    // still points at 黒板. The player then clicks it where the pointer is.
    bool restOnFirstActivity() {
        if (gallery_.saved("tooltip-pushed") || player_->schoolDay() != 1) return false;
        if (screen_->tooltipShown()) {
            gallery_.save("tooltip-pushed", frame());
            return false;
        }
        if (++restsOnButton_ > kRestRounds) return false;
        const platform::Control& button = main_->dayMenu().button(0);
        window_.mouseMove(button.screenX() + button.width() / 2, button.screenY() + button.height() / 2);
        return true;
    }

    // The activity button just clicked, the pointer resting on it while the
    // sub-menu below waits: the button's tooltip stays away from the
    // sub-menu's title.
    bool restAfterClick() {
        if (++restsAfterClick_ <= kRestRounds) return true;
        gallery_.save("tooltip", frame());
        return false;
    }

    // A click on the info panel turns its page: page 1 and page 2 are shot.
    bool leafThroughInfo() {
        if (gallery_.saved("info-2") || infoClicks_ > 4) return false;
        int page = main_->info().page();
        if (infoClicks_ > 0 && page == 1) gallery_.save("info-1", frame());
        if (infoClicks_ > 0 && page == 2) gallery_.save("info-2", frame());
        if (gallery_.saved("info-2")) return false;
        ++infoClicks_;
        player_->clickOn(main_->info().control(), "the info panel");
        return true;
    }

    static int studentsPresent() {
        const auto& s = state::state().Students;
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](const state::Student& x) { return x.Present; }));
    }
    static int examined() {
        const auto& s = state::state().Students;
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](const state::Student& x) { return x.Examined; }));
    }

    Gallery& gallery_;
    platform::HeadlessWindow& window_;
    platform::HeadlessSound& sound_;
    view::MainWindow* main_ = nullptr;
    platform::Screen* screen_ = nullptr;
    ScreenPlayer* player_ = nullptr;
    int boardFrames_ = 0;
    std::size_t soundsSeen_ = 0;
    int framesSinceVoice_ = -1;
    int careerMenus_ = 0;
    int infoClicks_ = 0;
    int restsOnButton_ = 0;
    int restsAfterClick_ = 0;
};

// The class editor on the first class that may be edited (row 8 of the
// list): the six students, the class name being edited (the caret in the
// middle of the name, one character selected before it), the face picker
// open on the hair of the third, and the random faces.
void shootEditor(app::Program& program, platform::HeadlessWindow& window, Gallery& gallery) {
    state::LoadClass();
    state::SelectClassRow(8);
    const state::ClassListEntry* entry = state::SelectedClass();
    if (!entry) return;
    view::MainWindow& main = program.mainWindow();
    main.OpenEditor((state::classFolder() / entry->file).string());
    platform::Screen& screen = program.screen();
    screen.pump();
    gallery.save("editor", screen.compose());
    const widgets::TextBox& name = program.classEditor().classNameBox();
    window.click(name.screenX() + 4, name.screenY() + name.height() / 2);
    pressKeys(window, {platform::Key::Home, platform::Key::Right});
    pressKeys(window, {platform::Key::Right}, true);
    screen.pump();
    gallery.save("textbox", screen.compose());
    window.click(133 * 2 + 60, 100);
    screen.pump();
    program.classEditor().picker().pressCategory("髪");
    screen.pump();
    gallery.save("picker", screen.compose());
    program.classEditor().menuButton(0).Click();
    screen.pump();
    gallery.save("random-faces", screen.compose());
    // The estimate of the class at 中級, run to its end by the simulator
    // beside this tool.
    program.classEditor().setSimulator(base::AppFolder() + "/pelto-sim");
    program.classEditor().estimateButton().Click();
    program.classEditor().estimate().finishRunning();
    screen.pump();
    gallery.save("estimate", screen.compose());
    // A changed class name, then 終了: the editor asks before closing.
    program.classEditor().estimate().close();
    program.classEditor().classNameBox().setText("さくら組・改");
    program.classEditor().askToClose();
    screen.pump();
    gallery.save("save-question", screen.compose());
    program.classEditor().close();
}

// The principal's colour legend (his 色別 tab) over a 中級 class whose six
// students show every status word, so each word's colour on a panel can be
// compared with the legend. The faces are those of あおぞら組.
void shootColours(app::Program& program, Gallery& gallery) {
    view::MainWindow& main = program.mainWindow();
    if (!state::GetClassData((state::classFolder() / "10-aozora.ini").string(), "").ok) return;
    state::ClassState& c = state::state().Class;
    c.Difficulty = 1;
    c.DaysLeft = 3;
    const char* names[] = {"アカネ", "イツキ", "ウミ", "エマ", "オト", "カイ"};
    const int iq[] = {10, 40, 70, 110, 140, 170};
    const int attitude[] = {10, 40, 70, 110, 140, 165};
    const int motivation[] = {20, 45, 85, 100, 130, 150};
    main.HideClassList();
    for (int i = 0; i < state::kStudentCount; ++i) {
        state::Student& s = state::state().Students[static_cast<std::size_t>(i)];
        s.Name = names[i];
        s.Present = true;
        s.IQ = iq[i];
        s.Attitude = attitude[i];
        s.Motivation = motivation[i];
        s.Msg.clear();
        main.WriteStudent(i, "");
    }
    main.WriteScore();
    main.kocho().tab(2).Click();
    program.screen().pump();
    gallery.save("colours", program.screen().compose());
}

// The day overrun: 黒板 (25 minutes) taken with 20 minutes left. The
// clock stands at 0時間00分 and 本日残り shows the five minutes over.
void shootOverrun(app::Program& program, Gallery& gallery) {
    state::state().Class.MinutesLeft = -5;
    program.mainWindow().WriteScore();
    program.screen().pump();
    gallery.save("clock-over", program.screen().compose());
}

// The settings page as 設定 opens it, its fourth row chosen with the keys.
void shootSettings(app::Program& program, Gallery& gallery) {
    view::SettingsPage& page = program.mainWindow().settingsPage();
    page.open();
    for (int k = 0; k < 3; ++k) page.pickByKey(platform::Key::Down);
    program.screen().pump();
    gallery.save("settings", program.screen().compose());
    page.pickByKey(platform::Key::Backspace);
    program.screen().pump();
}

// 遊び方 as the start menu opens it, then turned with → to the career's
// answer bands.
void shootGuide(app::Program& program, Gallery& gallery) {
    view::Guide& guide = program.mainWindow().guide();
    guide.turnTo(0);
    guide.open();
    program.screen().pump();
    gallery.save("guide", program.screen().compose());
    for (std::size_t page = 0; page < 3; ++page) guide.pickByKey(platform::Key::Right);
    program.screen().pump();
    gallery.save("guide-career", program.screen().compose());
    guide.close();
    program.screen().pump();
}

// The start screen offering a game left in its second day: one program
// quits with Escape at the day menu, the next one starts on its folder.
void shootResume(Gallery& gallery, platform::VirtualClock& clock) {
    ProgramFolder folder(base::AppFolder());
    PlayScript script = standardScript();
    script.classRow = kClassRow;
    {
        platform::HeadlessWindow window;
        app::Program program(window, window, nullptr, folder.programFolder());
        ScreenPlayer player(window, clock, program, script);
        player.BeforeAnswer = [&](Waiting waiting) {
            if (waiting != Waiting::DayMenu || player.schoolDay() < 2 || player.activitiesToday() < 2) return false;
            window.keyDown(platform::Key::Escape);
            return true;
        };
        program.run();
    }
    platform::HeadlessWindow window;
    app::Program program(window, window, nullptr, folder.programFolder());
    ScreenPlayer player(window, clock, program, script);
    player.BeforeAnswer = [&](Waiting waiting) {
        if (waiting == Waiting::SubMenu) gallery.save("resume", window.frame());
        window.keyDown(platform::Key::Escape);
        return true;
    };
    program.run();
}

int run(const std::filesystem::path& outFolder) {
    std::filesystem::create_directories(outFolder);
    Gallery gallery(outFolder, {"title", "start", "class-menu", "history", "morning", "submenu", "choose-student", "balloons",
                                "principal", "score", "info-1", "info-2", "career", "career-review", "dayend-wait", "message-log", "exam", "final", "progress",
                                "history-chart", "editor", "textbox", "picker", "random-faces", "estimate", "save-question", "colours", "clock-over",
                                "tooltip", "tooltip-pushed", "resume", "settings", "guide", "guide-career"});
    ProgramFolder folder(base::AppFolder());
    platform::VirtualClock clock{platform::LocalDateTime{2004, 3, 1, 9, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::HeadlessSound sound;
    ShotTaker shots(gallery, window, sound);
    window.setPresentHandler([&shots](const platform::Surface& frame) { shots.presentedWhileLoading(frame); });

    app::Program program(window, window, &sound, folder.programFolder());
    platform::seedRandom(kSeed);
    PlayScript script = standardScript();
    script.classRow = kClassRow;
    script.games = kGames;
    ScreenPlayer player(window, clock, program, script);
    shots.follow(program, player);
    int code = program.run();
    shootEditor(program, window, gallery);
    shootColours(program, gallery);
    shootOverrun(program, gallery);
    shootSettings(program, gallery);
    shootGuide(program, gallery);
    shootResume(gallery, clock);

    std::vector<std::string> missing = gallery.finish();
    for (const std::string& name : missing) std::cerr << "pelto-shots: no picture for " << name << ".png\n";
    for (const std::string& name : gallery.makeshift()) {
        std::cerr << "pelto-shots: " << name << ".png is the closest frame the game gave, not the one asked for\n";
    }
    if (code != 0 || !player.quit()) {
        std::cerr << "pelto-shots: the game did not come back to the start screen\n";
        return 1;
    }
    std::cout << "pelto-shots: a game of " << player.answers() << " answers; pictures in " << outFolder.string()
              << "\n";
    return missing.empty() ? 0 : 1;
}

}  // namespace
}  // namespace pelto::shots

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-shots OUTDIR\n";
    if (pelto::base::answeredHelpOrVersion(argc, argv, "pelto-shots", kUsage)) return 0;
    if (argc != 2) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        // Headless, but with the game's own fonts: the pictures show its text.
        pelto::platform::useTtfFonts();
        return pelto::shots::run(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "pelto-shots: " << e.what() << "\n";
        return 1;
    }
}
