#include "editor/ClassEditor.h"
#include "base/FileLimits.h"

#include "base/Ini.h"
#include "rules/EditorRows.h"
#include "editor/EstimateFigures.h"
#include "platform/ChildProcess.h"
#include "platform/screen/Input.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pelto::editor {
namespace {

std::string shippedClass(const std::string& name) {
    std::ifstream in(std::filesystem::path(PELTO_SOURCE_DIR) / "data" / "classes" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What pelto-sim says of a class file, run the way a class maker runs it.
EstimateFigures simulated(const std::string& file, int difficulty, int seed) {
    platform::ChildProcess sim;
    EXPECT_TRUE(sim.start(PELTO_SIMULATOR, {"--class", file, "--strategy", "teacher", "--difficulty",
                                            std::to_string(difficulty), "--games", "2000", "--seed",
                                            std::to_string(seed), "--json"}));
    std::optional<EstimateFigures> figures;
    while (!sim.finished()) {
        for (const std::string& line : sim.lines(true)) {
            if (!figures) figures = readEstimateFigures(line);
        }
    }
    EXPECT_TRUE(figures.has_value()) << file;
    return figures.value_or(EstimateFigures{});
}

// The editor on copies of shipped classes, its estimate played by the
// simulator of this build.
class EstimateTest : public ::testing::Test {
protected:
    EstimateTest() {
        fx.screen.root().addChild(editor);
        editor.setSimulator(PELTO_SIMULATOR);
    }
    std::string copyOf(const std::string& name) {
        folder.write(name, shippedClass(name));
        return folder.file(name);
    }
    void setValue(int student, const std::string& key, const std::string& value) {
        editor.panel(student).grid().SetKeyData(rules::studentSection(student) + key, 3, value);
    }
    // Lets virtual time pass, the screen pumped every 0.1 s.
    void wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            fx.clock.advance(0.1);
            fx.screen.pump();
        }
    }

    testing::ClassroomFixture fx;
    testing::TempFolder folder;
    ClassEditor editor{fx.context};
};

// Two shipped classes, one as shipped at 中級 and one with an unsaved edit
// at 上級: the estimate's figures are those of pelto-sim on the same class
// (played from another seed) within the spread of 2,000 games, and the
// class file is never written.
TEST_F(EstimateTest, AgreesWithTheSimulatorOnTheClassAsEdited) {
    struct Case { const char* file; int difficulty; bool edited; };
    for (Case c : {Case{"09-momiji.ini", 1, false}, {"08-sakura.ini", 2, true}}) {
        const std::string file = copyOf(c.file);
        const std::string before = shippedClass(c.file);
        ASSERT_TRUE(editor.open(file));
        std::string compared = file;
        if (c.edited) {
            // タロウ loses heart: attitude and motivation 5.
            setValue(0, "態度", "5");
            setValue(0, "意欲", "5");
            base::IniFile edited(file, base::kClassFileLimit);
            edited.set("Number1", "態度", "5");
            edited.set("Number1", "意欲", "5");
            compared = folder.file("edited.ini");
            ASSERT_TRUE(edited.saveAs(compared));
        }
        editor.estimate().chooseDifficulty(c.difficulty);
        editor.estimateButton().Click();
        ASSERT_TRUE(editor.estimate().visible());
        editor.estimate().finishRunning();
        ASSERT_EQ(editor.estimate().run().state(), EstimateRun::State::Done) << editor.estimate().run().problem();
        const EstimateFigures& mine = editor.estimate().run().figures();
        const EstimateFigures theirs = simulated(compared, c.difficulty, 11);

        ASSERT_EQ(mine.games, kEstimateGames);
        ASSERT_EQ(theirs.games, kEstimateGames);
        // Two samples of 2,000 games: four standard errors of a difference.
        auto near = [](double a, double b, double spread) { return std::abs(a - b) <= 4 * spread * std::sqrt(2.0 / kEstimateGames); };
        EXPECT_TRUE(near(mine.meanLevel, theirs.meanLevel, 3.5)) << c.file << " " << mine.meanLevel << " " << theirs.meanLevel;
        EXPECT_TRUE(near(mine.meanScore, theirs.meanScore, 5000)) << c.file;
        EXPECT_TRUE(near(mine.failedShare(), theirs.failedShare(), 0.5)) << c.file;
        for (std::size_t i = 0; i < mine.students.size(); ++i) {
            EXPECT_EQ(mine.students[i].name, theirs.students[i].name);
            for (std::size_t k = 0; k < state::kSchoolCount; ++k) {
                EXPECT_TRUE(near(mine.students[i].chance[k], theirs.students[i].chance[k], 0.5))
                    << c.file << " student " << i << " school " << k;
            }
        }
        if (c.edited) {
            // The edit shows: the class as saved goes better, and タロウ is
            // far surer of 月並高校 there.
            const EstimateFigures saved = simulated(file, c.difficulty, 11);
            EXPECT_FALSE(near(mine.meanLevel, saved.meanLevel, 3.5)) << mine.meanLevel << " " << saved.meanLevel;
            EXPECT_LT(mine.students[0].chance[2] + 0.2, saved.students[0].chance[2]);
        }
        EXPECT_EQ(shippedClass(c.file), before);
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before) << c.file;
        editor.close();
        EXPECT_FALSE(editor.estimate().visible());
    }
}

// An edit gives the running estimate up at once; a new one starts only when
// the edits have rested; closing the panel leaves nothing running; a class
// that cannot be played shows the loader's message about its file.
TEST_F(EstimateTest, EditsRestartTheEstimateAndABadValueShowsWhy) {
    ASSERT_TRUE(editor.open(copyOf("08-sakura.ini")));
    editor.estimateButton().Click();
    const EstimateRun& run = editor.estimate().run();
    EXPECT_EQ(run.state(), EstimateRun::State::Running);

    // An arrow key on 知能 steps the value: the estimate stops at once.
    editor.panel(2).grid().SetSelectLine(2);
    editor.panel(2).grid().listSurface().setFocus();
    fx.window.keyDown(platform::Key::Right);
    fx.window.keyUp(platform::Key::Right);
    fx.screen.pump();
    wait(0.2);
    EXPECT_EQ(run.state(), EstimateRun::State::Idle);
    wait(0.4);
    EXPECT_EQ(run.state(), EstimateRun::State::Running);
    editor.estimate().finishRunning();
    EXPECT_EQ(run.state(), EstimateRun::State::Done);
    // Nothing changed: the estimate stands, and the class as edited is not
    // even looked at (only an edit makes the panel compare).
    int looks = 0;
    editor.estimate().EditedClass = [this, &looks, edited = editor.estimate().EditedClass] {
        ++looks;
        return edited();
    };
    wait(1.0);
    EXPECT_EQ(run.state(), EstimateRun::State::Done);
    EXPECT_EQ(looks, 0);
    // The class's own fields are edits too: the result shown stays until
    // the edits have rested, then the new class is estimated.
    editor.classNameBox().setText("さくら組B");
    wait(0.3);
    EXPECT_EQ(run.state(), EstimateRun::State::Done);
    wait(0.2);
    EXPECT_EQ(run.state(), EstimateRun::State::Running);
    editor.estimate().finishRunning();

    editor.estimate().close();
    EXPECT_EQ(run.state(), EstimateRun::State::Done);  // a finished one is kept, nothing runs

    setValue(1, "態度", "abc");
    editor.estimateButton().Click();
    editor.estimate().finishRunning();
    EXPECT_EQ(run.state(), EstimateRun::State::Failed);
    EXPECT_EQ(run.problem(), "クラスファイル「08-sakura.ini」は使えません：[Number2]の「態度」の値「abc」が数値ではありません。");
}

TEST(EstimateSentence, NamesTheBestSchoolMostCanHopeFor) {
    EstimateFigures f;
    f.games = 2000;
    f.reachedExam = 2000;
    f.meanLevel = 9.4;
    const char* names[] = {"ミキ", "タロウ", "ハナ", "ジロウ", "ユミ", "ケン"};
    auto chances = [&](std::array<double, 6> top, double others) {
        for (std::size_t i = 0; i < 6; ++i) {
            f.students[i].name = names[i];
            f.students[i].chance = {0.95, 0.9, others, others, top[i]};
        }
    };
    chances({0.7, 0.6, 0.1, 0.2, 0.3, 0.4}, 0.4);
    EXPECT_EQ(EstimateSentence(f, 1), "中級なら平均レベル9.4。ミキとタロウは一流高校も狙える。");
    chances({0.7, 0.6, 0.8, 0.9, 0.5, 0.6}, 0.4);
    EXPECT_EQ(EstimateSentence(f, 0), "初級なら平均レベル9.4。六人とも一流高校を狙える。");
    for (auto& s : f.students) s.chance = {0.2, 0.3, 0.1, 0.1, 0.1};
    f.students[5].chance = {0.2, 0.6, 0.1, 0.1, 0.1};
    f.morningFailures = 300;
    f.meanLevel = 2.6;
    EXPECT_EQ(EstimateSentence(f, 2), "上級なら平均レベル2.6。ケンは今一高校なら受かる。朝に生徒がそろわず終わる回が15%ある。");
    f.reachedExam = 0;
    EXPECT_EQ(EstimateSentence(f, 2), "上級では朝に生徒がそろわず、試験の日まで進めない。");
}

}  // namespace
}  // namespace pelto::editor
