/*
 * Shows how the edited class fares in many simulated games and makes a new estimate when the class
 * or the tab changes. Edits come in through classEdited, which stops the run and starts the rest
 * timer; the timer, a tab or opening the panel then leads to startNow, which hands the class to
 * the run and watches its output. That output wakes takeOutput, which polls the run and redraws
 * when its state or game count has moved. Code that starts or stops the run must also set the
 * watch again, since the descriptor belongs to the child process. draw paints the whole panel from
 * the run's state.
 */
#include "editor/EstimatePanel.h"

#include "state/GameState.h"
#include "editor/FacePicker.h"
#include "platform/pixels/Blit.h"
#include "platform/Clock.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Font.h"
#include "view/ChartPalette.h"
#include "view/FaceDraw.h"
#include "view/HistoryChart.h"
#include "view/PictureStore.h"

#include <algorithm>
#include <cmath>

namespace pelto::editor {

using platform::Color;
using platform::rectAt;
namespace chart = view::chart;

namespace {

// Indexed by the difficulty 0..2, the same number the simulator is given.
const char* const kTabs[] = {"初級", "中級", "上級"};
constexpr const char* kFont = "ＭＳ ゴシック";
constexpr Color kEstimateBack = 0x0C2410;
constexpr Color kBox = 0x10361A;
constexpr Color kBar = 0x3A6A30;
constexpr Color kChosenFrame = chart::kHeading;

// Where the parts lie in the panel.
constexpr int kLevelsX = 8, kLevelsY = 36, kLevelsW = 400, kLevelsH = 158;
constexpr int kSummaryX = 416, kSummaryW = 376;
// Just under the two upper boxes, which end at 36 + 158 = 194.
constexpr int kStudentsY = 198;
constexpr int kColumn = 133;  // the student panels' spacing above
constexpr int kFaceSize = 48;
constexpr int kRowH = 18;

// May give null: write then draws nothing and widthOf answers 0, so callers need no check of their
// own.
platform::Font* font(int pixels, bool bold = false) { return platform::FontLibrary::get(kFont, pixels, bold); }

void write(platform::Surface& s, int pixels, const std::string& text, int x, int y, Color colour, bool bold = false) {
    if (platform::Font* f = font(pixels, bold)) platform::drawText(s, *f, text, x, y, colour);
}

int widthOf(int pixels, const std::string& text) {
    platform::Font* f = font(pixels);
    return f ? f->textWidth(text) : 0;
}

// Rounds to the nearest whole percent: 0.456 gives "46%".
std::string percent(double share) { return std::to_string(static_cast<int>(std::lround(100 * share))) + "%"; }

// A pass chance's cell: red for a poor chance through yellow to green.
Color chanceColour(double chance) {
    // The bounds are inclusive and go by the unrounded chance: 0.698 reads "70%" in its cell but
    // still gets the colour of the 0.5 step.
    if (chance >= 0.9) return 0x1E8C32;
    if (chance >= 0.7) return 0x6A9A1E;
    if (chance >= 0.5) return 0xA08A14;
    if (chance >= 0.3) return 0xA05A14;
    return 0x8C1E1E;
}

// The sentence in lines that fit: a line per "。", broken further by
// characters where one is too long.
std::vector<std::string> wrapped(const std::string& text, int pixels, int width) {
    // There is always a last line to append to, so an empty text gives one empty line.
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length, so a line is never broken inside a
        // character: "。" starts with 0xE3 and is taken as 3 bytes.
        if (c >= 0xF0) length = 4;
        else if (c >= 0xE0) length = 3;
        else if (c >= 0xC0) length = 2;
        std::string ch = text.substr(i, length);
        i += length;
        if (widthOf(pixels, lines.back() + ch) > width) lines.emplace_back();
        lines.back() += ch;
        // The check for remaining text keeps a closing "。" from leaving an empty line at the end.
        if (ch == "。" && i < text.size()) lines.emplace_back();
    }
    return lines;
}

}  // namespace

// Both arguments are kept as references and must outlive the panel; the faces are read from the
// students at each drawing. The three tabs stand at x 8, 76 and 144 and end at 208, left of the
// progress bar at 224.
EstimatePanel::EstimatePanel(const view::PictureStore& pictures,
                             const std::array<state::Student, state::kStudentCount>& students)
    : Control(rectAt(0, kTop, 800, kHeight)), pictures_(pictures), students_(students), rest_([this] { restEnded(); }) {
    setVisible(false);
    for (int d = 0; d < 3; ++d) {
        widgets::UcButton& b = tabs_[static_cast<std::size_t>(d)];
        addChild(b);
        setToolButton(b, pictures, kTabs[d], 8 + 68 * d, 6, 64, 24);
        b.MakeTip(std::string(kTabs[d]) + "で試算します");
        b.Click = [this, d] { chooseDifficulty(d); };
    }
    addChild(close_);
    setToolButton(close_, pictures, "閉じる", 728, 6, 64, 24);
    close_.MakeTip("試算を閉じます");
    close_.Click = [this] { close(); };
    rest_.setInterval(kRestMs);
}

void EstimatePanel::open() {
    setVisible(true);
    bringToFront();
    // Forgets the old class text, so that without a class classEdited finds no difference and
    // starts no rest.
    estimated_.clear();
    if (EditedClass) {
        if (std::optional<base::IniFile> edited = EditedClass()) startNow(*edited);
    }
    draw();
}

void EstimatePanel::close() {
    // A rest still pending must not start an estimate behind the hidden panel, and the watch must
    // let go of the stopped child's descriptor.
    rest_.setEnabled(false);
    run_.cancel();
    output_.watch(-1);
    setVisible(false);
}

void EstimatePanel::chooseDifficulty(int difficulty) {
    // While the panel is hidden the choice is only remembered, and open starts with it.
    difficulty_ = std::clamp(difficulty, 0, 2);
    // Another tab is a new estimate at once: nothing is being typed.
    if (visible() && EditedClass) {
        if (std::optional<base::IniFile> edited = EditedClass()) startNow(*edited);
    }
    draw();
}

void EstimatePanel::startNow(const base::IniFile& edited) {
    // classEdited compares later edits with this text. The rest timer is switched off because this
    // start already covers the edits it was waiting for.
    estimated_ = edited.text();
    rest_.setEnabled(false);
    run_.start(simulator_, edited, difficulty_);
    // After a failed start the descriptor is -1, which ends the watch.
    output_.watch(run_.outputDescriptor());
}

void EstimatePanel::takeOutput() {
    run_.poll();
    // The poll may have ended the run; the descriptor is then -1 and the watch stops.
    output_.watch(run_.outputDescriptor());
    if (run_.state() != drawnState_ || run_.gamesDone() != drawnGames_) draw();
}

void EstimatePanel::classEdited() {
    if (!visible() || !EditedClass) return;
    std::optional<base::IniFile> edited = EditedClass();
    const std::string text = edited ? edited->text() : std::string();
    // An edit that changed nothing leaves the estimate be; one undone while
    // the edits rest (its estimate given up already) waits all the same.
    if (text == estimated_ && !rest_.enabled()) return;
    run_.cancel();
    output_.watch(-1);
    // Each edit counts the rest from now.
    rest_.setEnabled(true);
    // Cancelling turns only a running estimate into an idle one, so a finished chart stays on show
    // while the edits rest and needs no redraw here.
    if (run_.state() != drawnState_) draw();
}

void EstimatePanel::restEnded() {
    // Switched off first, so one rest leads to one estimate even when no class comes back.
    rest_.setEnabled(false);
    if (!visible() || !EditedClass) return;
    if (std::optional<base::IniFile> edited = EditedClass()) startNow(*edited);
    draw();
}

// Each poll blocks until the simulator says something, and the loop ends when the run is done or
// has failed. Edits that are still resting are not started by this.
void EstimatePanel::finishRunning() {
    while (run_.state() == EstimateRun::State::Running) run_.poll(true);
    draw();
}

void EstimatePanel::draw() {
    // Remembers what this drawing shows; takeOutput and classEdited compare against it to skip
    // needless redraws.
    drawnState_ = run_.state();
    drawnGames_ = run_.gamesDone();
    platform::Surface& s = surface();
    platform::fillRect(s, s.bounds(), kEstimateBack);
    platform::frameRect(s, s.bounds(), chart::kBoardEdge);
    for (int d = 0; d < 3; ++d) {
        // The chosen tab's caption stays yellow.
        Color up = d == difficulty_ ? chart::kHeading : 0xFFFFFF;
        tabs_[static_cast<std::size_t>(d)].SetForeColor(up, 0xFFFF60, 0xC0C0C0);
    }
    drawProgress();
    switch (run_.state()) {
    case EstimateRun::State::Done: {
        const EstimateFigures& f = run_.figures();
        drawLevels(f);
        drawSummary(f);
        drawStudents(f);
        break;
    }
    case EstimateRun::State::Failed:
        write(s, 16, "この試算はできません。", kLevelsX + 8, kLevelsY + 16, 0xFF8080, true);
        {
            int y = kLevelsY + 48;
            for (const std::string& line : wrapped(run_.problem(), 15, 760)) {
                write(s, 15, line, kLevelsX + 8, y, chart::kChalk);
                y += 22;
            }
        }
        break;
    case EstimateRun::State::Running:
    case EstimateRun::State::Idle:
        write(s, 15, "生徒の値を変えると、少し待ってから試算し直します。", kLevelsX + 8, kLevelsY + 16, chart::kMuted);
        break;
    }
    refresh();
}

void EstimatePanel::drawProgress() {
    platform::Surface& s = surface();
    const platform::Rect bar = rectAt(224, 11, 320, 14);
    platform::fillRect(s, bar, kBox);
    // The count comes from the simulator's text, so it is clamped to keep the bar inside its
    // frame. 500 of 2000 games fill 320 * 500 / 2000 = 80 pixels.
    int done = std::clamp(run_.gamesDone(), 0, kEstimateGames);
    if (run_.state() == EstimateRun::State::Done) done = kEstimateGames;
    platform::fillRect(s, rectAt(bar.left, bar.top, bar.width() * done / kEstimateGames, bar.height()), kBar);
    platform::frameRect(s, bar, chart::kBoardEdge);
    std::string label = run_.state() == EstimateRun::State::Running ? "試算中 " : "試算 ";
    label += std::to_string(done) + " / " + std::to_string(kEstimateGames) + " 回";
    write(s, 14, label, bar.right + 10, 10, chart::kChalk);
}

void EstimatePanel::drawLevels(const EstimateFigures& f) {
    platform::Surface& s = surface();
    const platform::Rect box = rectAt(kLevelsX, kLevelsY, kLevelsW, kLevelsH);
    platform::fillRect(s, box, kBox);
    write(s, 14, "レベルの分布（試験まで進んだ回）", box.left + 6, box.top + 4, chart::kHeading);
    // At least 1, so the division below holds when no game reached a level.
    const int most = std::max(1, *std::max_element(f.levels.begin(), f.levels.end()));
    const int barW = 22, baseY = box.bottom - 20, tallest = kLevelsH - 48;
    for (int level = 1; level <= 17; ++level) {
        int n = f.levels[static_cast<std::size_t>(level - 1)];
        int x = box.left + 8 + (level - 1) * barW;
        // Bars are scaled to the most frequent level, which gets the full 110 pixels. With 400
        // games there, a level with 100 gets 110 * 100 / 400 = 27; one with a single game would
        // round to 0 and is raised to 1 pixel so that it still shows.
        int h = n == 0 ? 0 : std::max(1, tallest * n / most);
        platform::fillRect(s, rectAt(x + 2, baseY - h, barW - 4, h), view::LevelColor(level));
        std::string number = std::to_string(level);
        write(s, 12, number, x + (barW - widthOf(12, number)) / 2, baseY + 3, chart::kMuted);
    }
    platform::fillRect(s, rectAt(box.left + 8, baseY, 17 * barW, 1), chart::kMuted);
}

void EstimatePanel::drawSummary(const EstimateFigures& f) {
    platform::Surface& s = surface();
    platform::fillRect(s, rectAt(kSummaryX, kLevelsY, kSummaryW, kLevelsH), kBox);
    int x = kSummaryX + 8, y = kLevelsY + 6;
    write(s, 15, "平均レベル", x, y, chart::kMuted);
    write(s, 18, MeanLevelText(f), x + 90, y - 2, chart::kChalk, true);
    write(s, 15, "平均得点", x + 170, y, chart::kMuted);
    write(s, 18, std::to_string(static_cast<long>(std::lround(f.meanScore))), x + 245, y - 2, chart::kChalk, true);
    y += 26;
    write(s, 15, "朝に生徒がそろわず終わった回", x, y, chart::kMuted);
    // The count stands beside the share because few failures vanish in rounding: 3 of 2000 read
    // "0%（3回）", and the colour still marks them.
    write(s, 15, percent(f.failedShare()) + "（" + std::to_string(f.morningFailures) + "回）", x + 230, y,
          f.morningFailures > 0 ? 0xFFB040 : chart::kChalk);
    y += 30;
    // Takes the difficulty the run was started with, not the chosen tab, so the sentence fits its
    // figures. The lines start at y 98, 120 and 142; a fourth would run into the legend at 171.
    for (const std::string& line : wrapped(EstimateSentence(f, run_.difficulty()), 16, kSummaryW - 16)) {
        write(s, 16, line, x, y, chart::kChalk, true);
        y += 22;
    }
    platform::frameRect(s, rectAt(x, kLevelsY + kLevelsH - 22, 12, 12), kChosenFrame);
    write(s, 13, "先生が選ぶ高校（下の表の合格率は最後の値で受けた場合）", x + 18, kLevelsY + kLevelsH - 23, chart::kMuted);
}

void EstimatePanel::drawStudents(const EstimateFigures& f) {
    platform::Surface& s = surface();
    // One scratch picture serves all students: each face is drawn at 64x64 and then shrunk to
    // 48x48. It is filled anew each time so that the face before does not show through.
    platform::Surface scratch(64, 64);
    for (std::size_t i = 0; i < f.students.size(); ++i) {
        const EstimateFigures::Student& st = f.students[i];
        const int x = kColumn * static_cast<int>(i) + 1, top = kStudentsY;
        platform::fillRect(s, rectAt(x, top, kColumn - 4, kHeight - top - 3), kBox);
        platform::fillRect(scratch, scratch.bounds(), chart::kBoard);
        // Name and chances come from the figures but the face from the class being edited, so both
        // must list the students in the same order.
        view::DrawFace(pictures_.faces(), scratch, 0, 0, students_[i].Face);
        platform::stretchCopy(s, rectAt(x + 2, top + 2, kFaceSize, kFaceSize), scratch, scratch.bounds());
        write(s, 15, st.name, x + kFaceSize + 6, top + 6, chart::kChalk, true);
        // -1 when the teacher chose no school; then neither the arrow nor the frame below is
        // drawn.
        int chosen = st.recommended();
        if (chosen >= 0) {
            write(s, 13, "→" + state::SchoolNames[static_cast<std::size_t>(chosen)], x + kFaceSize + 6, top + 28,
                  chart::kHeading);
        }
        // Rows run from the highest school index down to 0, so k picks the school while row only
        // sets the height: the first row is at 198 + 48 + 6 = 252, the next at 270.
        for (int k = state::kSchoolCount - 1, row = 0; k >= 0; --k, ++row) {
            const int y = top + kFaceSize + 6 + row * kRowH;
            const std::string& school = state::SchoolNames[static_cast<std::size_t>(k)];
            write(s, 13, school.substr(0, 6), x + 4, y + 2, chart::kMuted);  // "一流" of "一流高校"
            const platform::Rect cell = rectAt(x + 40, y, kColumn - 50, kRowH - 2);
            double chance = st.chance[static_cast<std::size_t>(k)];
            platform::fillRect(s, cell, chanceColour(chance));
            std::string text = percent(chance);
            write(s, 13, text, cell.right - widthOf(13, text) - 6, y + 2, 0xFFFFFF);
            if (k == chosen) platform::frameRect(s, rectAt(x + 2, y - 1, kColumn - 8, kRowH), kChosenFrame);
        }
    }
}

}  // namespace pelto::editor
