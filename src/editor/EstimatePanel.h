#pragma once

#include "base/Ini.h"
#include "editor/EstimateRun.h"
#include "platform/screen/Control.h"
#include "platform/screen/DescriptorWatch.h"
#include "platform/screen/Timer.h"
#include "state/Student.h"
#include "widgets/UcButton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pelto::view {
class PictureStore;
}

namespace pelto::editor {

// The class editor's estimate: how the class as edited goes for a sensible
// teacher at 初級, 中級 or 上級 (one tab each). It lies over the lower part
// of the student panels, below their faces and their first rows, so the
// values can still be seen and stepped with the arrow keys while it shows.
//
// While it is open the editor tells it of every edit of the class: when the
// class changed the estimate running is given up and, once the edits have
// rested for a moment, a new one starts (another tab starts one at once).
// The games run in the simulator beside the game (EstimateRun.h); a bar
// shows how far they have come, moved as soon as the simulator says so,
// and the editor goes on meanwhile.
// A finished estimate shows the level of the games as a bar chart with the
// mean level and score, the share of failed mornings, for each student his
// chance to pass each school and the school the teacher chose for him, and
// a sentence that sums it up. A class that cannot be played shows why.
class EstimatePanel : public platform::Control {
public:
    static constexpr int kTop = 256;
    static constexpr int kHeight = 600 - kTop;
    // How long the edits must rest before a new estimate starts.
    static constexpr int kRestMs = 400;

    // `students`: the class being edited, whose faces the panel shows.
    EstimatePanel(const view::PictureStore& pictures, const std::array<state::Student, state::kStudentCount>& students);

    // The class as edited, unsaved edits included; nothing when there is
    // no class. The simulator's path.
    std::function<std::optional<base::IniFile>()> EditedClass;
    void setSimulator(std::string path) { simulator_ = std::move(path); }

    // Shows the panel at the tab chosen last and starts an estimate at once.
    void open();
    // Hides it and gives up the estimate running.
    void close();
    void chooseDifficulty(int difficulty);
    int difficulty() const { return difficulty_; }
    // The editor's word after an edit (a value stepped or typed, a face
    // put on, the class name or the days changed, the class read again):
    // a class that differs from the one estimated gives the estimate up and
    // waits for the edits to rest. Nothing while the panel is hidden.
    void classEdited();
    // Waits (without a clock) until the estimate running has finished:
    // for tools and tests.
    void finishRunning();

    const EstimateRun& run() const { return run_; }
    widgets::UcButton& tab(int difficulty) { return tabs_[static_cast<std::size_t>(difficulty)]; }
    widgets::UcButton& closeButton() { return close_; }

private:
    void startNow(const base::IniFile& edited);
    // The edits have rested: the estimate of the class as it is now.
    void restEnded();
    // Takes what the simulator said and shows it.
    void takeOutput();
    void draw();
    void drawProgress();
    void drawLevels(const EstimateFigures& f);
    void drawSummary(const EstimateFigures& f);
    void drawStudents(const EstimateFigures& f);

    const view::PictureStore& pictures_;
    const std::array<state::Student, state::kStudentCount>& students_;
    std::array<widgets::UcButton, 3> tabs_;
    widgets::UcButton close_;
    platform::Timer rest_;
    EstimateRun run_;
    platform::DescriptorWatch output_{[this] { takeOutput(); }};
    std::string simulator_;
    int difficulty_ = 1;
    // The class text the estimate running (or shown) was made from.
    std::string estimated_;
    int drawnGames_ = -1;
    EstimateRun::State drawnState_ = EstimateRun::State::Idle;
};

}  // namespace pelto::editor
