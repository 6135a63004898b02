#include "view/StudentDesks.h"
#include "base/FileLimits.h"

#include "base/Files.h"
#include "platform/pixels/Blit.h"
#include "platform/screen/Input.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "lessons/Reactions.h"
#include "state/SuspendFile.h"
#include "VoiceLines.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace pelto::view {
namespace {

using platform::Rect;
using platform::rectAt;
using platform::Surface;

bool sameArea(const Surface& a, const Surface& b, const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return true;
}

int brightest(platform::Color c) { return std::max({platform::redOf(c), platform::greenOf(c), platform::blueOf(c)}); }

// The rows of the balloon that hold the dark pixels of its text: dark where
// the balloon picture is light.
std::set<int> textRows(const Surface& balloon, const Surface& picture) {
    std::set<int> rows;
    for (int y = 0; y < balloon.height(); ++y) {
        for (int x = 0; x < balloon.width(); ++x) {
            if (brightest(picture.pixel(x, y)) > 0xC0 && brightest(balloon.pixel(x, y)) < 0x40) rows.insert(y);
        }
    }
    return rows;
}

// Six students present and seated, each with a voice recording for the
// phrases a test gives them.
class StudentDesksTest : public ::testing::Test {
protected:
    StudentDesksTest() {
        platform::clearWaitMark();
        fx.sound.InitSound(voices.path().string(), 30);
        for (int i = 0; i < state::kStudentCount; ++i) {
            state::Student& s = student(i);
            s.Name = "生徒" + std::to_string(i);
            s.Present = true;
            s.IQ = 60;
            s.Attitude = 60;
            s.Motivation = 60;
        }
    }

    static state::Student& student(int i) { return state::state().Students[static_cast<std::size_t>(i)]; }
    void recording(const std::string& phrase) { std::ofstream(voices.file(phrase + ".wav")) << "RIFF"; }
    void drawAll() {
        for (int i = 0; i < state::kStudentCount; ++i) desks.draw(i, "");
    }

    testing::ClassroomFixture fx;
    testing::TempFolder voices;
    StudentDesks desks{fx.context};
};

TEST_F(StudentDesksTest, ANewPhraseIsSpokenAndAnimatedOnceUntilTheBalloonIsCleared) {
    state::Student& s = student(2);
    s.Attitude = 20;  // "はい" comes out rough: "なんだよ"
    s.Voice = -3000;
    s.Msg = "はい";
    recording("なんだよ");
    fx.clock.clearSleeps();

    desks.draw(2, "");
    const std::vector<std::string> spoken = {"wave 7 " + voices.file("なんだよ.wav") + " -3000"};
    EXPECT_EQ(fx.sound.log(), spoken);
    EXPECT_EQ(s.MsgShown, "なんだよ");
    EXPECT_TRUE(desks.balloon(2).visible());
    // Four characters: the posed frame, then three lip frames of 0.03 s.
    ASSERT_EQ(fx.clock.sleeps().size(), 3u);
    for (double d : fx.clock.sleeps()) EXPECT_NEAR(d, 0.03, 0.0001);
    EXPECT_EQ(s.Face.MayuPose, 2);  // "困る" stays on the face after the speech

    desks.draw(2, "");
    EXPECT_EQ(fx.sound.log().size(), 1u);
    EXPECT_EQ(fx.clock.sleeps().size(), 3u);
    EXPECT_TRUE(desks.balloon(2).visible());

    s.Msg.clear();
    s.MsgShown.clear();
    desks.draw(2, "");
    EXPECT_FALSE(desks.balloon(2).visible());
    s.Msg = "はい";
    desks.draw(2, "");
    EXPECT_EQ(fx.sound.log().size(), 2u);
}

TEST_F(StudentDesksTest, AnAbsentStudentHasAnEmptyDeskNoBalloonAndNoFourthRow) {
    recording("はい");
    for (int i : {0, 1}) {
        student(i).Msg = "はい";
        student(i).Attitude = 101;
        student(i).TestScore = 55;
    }
    student(1).Present = false;
    desks.draw(0, "テスト");
    desks.draw(1, "テスト");

    EXPECT_FALSE(desks.balloon(1).visible());
    EXPECT_EQ(fx.sound.log().size(), 1u);  // only student 0 spoke

    // Above the empty desk's top the desk picture is the bare board.
    const Rect faceArea = rectAt(6, 68, 100, 100);
    for (int i : {0, 1}) {
        platform::Control& desk = desks.desk(i);
        Surface board(desk.width(), desk.height());
        platform::copy(board, 0, 0, fx.context.background(), desk.bounds());
        EXPECT_EQ(sameArea(desk.surface(), board, faceArea), i == 1) << "student " << i;
    }
    // The score row of the panel is the plain panel background.
    const Surface& cell = fx.pictures["PicPlay"];
    for (int i : {0, 1}) {
        Surface plain = desks.panel(i).surface();
        for (int y = 82; y < 104; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (cell.pixel(x, y) != platform::kBlack) plain.setPixel(x, y, cell.pixel(x, y));
            }
        }
        EXPECT_EQ(sameArea(desks.panel(i).surface(), plain, rectAt(0, 82, 120, 22)), i == 1) << "student " << i;
    }
}

struct BalloonCase {
    const char* msg;
    int attitude;
    std::vector<std::string> lines;
    double fontSize;
};

TEST_F(StudentDesksTest, TheBalloonBreaksLongPhrasesAndSizesItsFontByTheFirstLine) {
    const BalloonCase cases[] = {
        // 11 characters without a break: drawn as two lines in the 18-pixel font
        {"ありがとうございました", 70, {"ありがとう", "ございました"}, 6},
        {"やってやる", 45, {"やってやる"}, 12},
        // the size follows the variant said, not the phrase given
        {"ごめんよ", 150, {"ごめんなさい"}, 8},
    };
    // Cut to the balloon's outline: the corners and the sides of the tail
    // are not part of it.
    EXPECT_FALSE(desks.balloon(3).hitTest(0, 0));
    EXPECT_FALSE(desks.balloon(3).hitTest(60, 66));
    EXPECT_TRUE(desks.balloon(3).hitTest(84, 66));
    for (const BalloonCase& c : cases) {
        state::Student& s = student(3);
        s.Msg = c.msg;
        s.MsgShown.clear();
        s.Attitude = c.attitude;
        desks.draw(3, "");
        EXPECT_EQ(desks.balloonText(3).lines, c.lines) << c.msg;
        EXPECT_EQ(desks.balloonText(3).fontSize, c.fontSize) << c.msg;

        std::set<int> rows = textRows(desks.balloon(3).surface(), fx.pictures["PicFuki"]);
        ASSERT_FALSE(rows.empty()) << c.msg;
        if (c.lines.size() == 2) {
            // Line 1 centred in rows 0..36, line 2 in rows 20..60.
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](int y) { return y < 20; })) << c.msg;
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](int y) { return y > 32; })) << c.msg;
            EXPECT_GE(*rows.begin(), 9);
            EXPECT_LE(*rows.rbegin(), 49);
        } else {
            // One line centred in the 56 rows above the tail.
            EXPECT_NEAR((*rows.begin() + *rows.rbegin()) / 2.0, 28, 4) << c.msg;
        }
    }
}

// Every line a student can say stays inside the balloon's body: within the
// balloon's outline but off the body's plain light fill (on its rim, in the
// tail) the drawn balloon is exactly the empty one.
TEST_F(StudentDesksTest, EveryPhraseFitsInsideTheBalloonBody) {
    state::Student& s = student(3);
    const platform::Control& balloon = desks.balloon(3);
    const Surface& picture = fx.pictures["PicFuki"];
    Surface empty(balloon.width(), balloon.height());
    platform::copy(empty, 0, 0, fx.context.background(),
                   rectAt(balloon.screenX(), balloon.screenY(), balloon.width(), balloon.height()));
    platform::DrawTransparent(empty, picture, picture.bounds(), 0, 0, platform::kBlack);

    for (const std::string& line : sound::studentLines()) {
        // An attitude at which the student says this very line.
        int attitude = -1;
        for (int a = 0; a <= 200 && attitude < 0; ++a) {
            if (lessons::PhraseVariant(line, base::Fixed(a)) == line) attitude = a;
        }
        ASSERT_GE(attitude, 0) << line;
        s.Msg = line;
        s.MsgShown.clear();
        s.Attitude = attitude;
        desks.draw(3, "");
        ASSERT_FALSE(desks.balloonText(3).lines.empty()) << line;

        int overRim = 0;
        for (int y = 0; y < empty.height(); ++y) {
            for (int x = 0; x < empty.width(); ++x) {
                bool body = brightest(picture.pixel(x, y)) > 0xC0;
                if (!body && balloon.hitTest(x, y) && balloon.surface().pixel(x, y) != empty.pixel(x, y)) ++overRim;
            }
        }
        EXPECT_EQ(overRim, 0) << line << " at size " << desks.balloonText(3).fontSize;
    }
}

struct DifficultyCase {
    int difficulty;
    int daysLeft;
    bool showsIq;
    bool showsAttitude;
};

TEST_F(StudentDesksTest, HarderClassesHideTheValuesUntilTheLastDay) {
    const DifficultyCase cases[] = {
        {0, 3, true, true},
        {1, 3, true, true},
        {2, 3, false, false},
        {2, 1, true, true},
    };
    const Rect iqRow = rectAt(0, 32, 120, 24);
    const Rect attitudeRow = rectAt(0, 56, 120, 24);
    for (const DifficultyCase& c : cases) {
        state::state().Class.Difficulty = c.difficulty;
        state::state().Class.DaysLeft = c.daysLeft;
        // A weak student and a strong one: the rows differ only if shown.
        student(0).IQ = 10;
        student(0).Attitude = 10;
        student(1).IQ = 140;
        student(1).Attitude = 130;
        desks.draw(0, "");
        desks.draw(1, "");
        const Surface& weak = desks.panel(0).surface();
        const Surface& strong = desks.panel(1).surface();
        EXPECT_EQ(!sameArea(weak, strong, iqRow), c.showsIq) << c.difficulty << "/" << c.daysLeft;
        EXPECT_EQ(!sameArea(weak, strong, attitudeRow), c.showsAttitude) << c.difficulty << "/" << c.daysLeft;
        EXPECT_EQ(student(0).AttitudeWord, "危険");
    }
}

TEST_F(StudentDesksTest, ALongNameStaysInsideItsPanel) {
    // The panel's outer columns along the name row: its frame, whatever the
    // name.
    const Rect edges[] = {rectAt(0, 8, 3, 24), rectAt(117, 8, 3, 24)};
    student(0).Name = "";
    desks.draw(0, "");
    const Surface nameless = desks.panel(0).surface();
    student(0).Name = "アイウエオカキクケコサシスセソタチツテト";
    desks.draw(0, "");
    const Surface& named = desks.panel(0).surface();
    for (const Rect& edge : edges) EXPECT_TRUE(sameArea(nameless, named, edge)) << edge.left;
    // The name is written, from its beginning.
    EXPECT_FALSE(sameArea(nameless, named, rectAt(0, 8, 120, 24)));
}

TEST_F(StudentDesksTest, HoveringWhileChoosingRedrawsOnlyThePanelsThatChange) {
    drawAll();
    fx.selection.SelectingStudent = true;
    fx.window.mouseMove(24 + 128 * 2 + 60, 300);
    fx.screen.pump();
    ASSERT_EQ(desks.hovered(), 2);
    // Renamed after drawing: a panel that is redrawn shows the new name.
    for (int i = 0; i < state::kStudentCount; ++i) student(i).Name = "変更";
    std::vector<Surface> before;
    for (int i = 0; i < state::kStudentCount; ++i) before.push_back(desks.panel(i).surface());

    fx.window.mouseMove(24 + 128 * 3 + 60, 300);
    fx.screen.pump();

    EXPECT_EQ(desks.hovered(), 3);
    for (int i = 0; i < state::kStudentCount; ++i) {
        bool redrawn = !(desks.panel(i).surface() == before[static_cast<std::size_t>(i)]);
        EXPECT_EQ(redrawn, i == 2 || i == 3) << "panel " << i;
    }

    // Not choosing: the mouse changes nothing.
    fx.selection.SelectingStudent = false;
    fx.window.mouseMove(24 + 128 * 4 + 60, 300);
    fx.screen.pump();
    EXPECT_EQ(desks.hovered(), 3);
}

// The whole state as the save file writes it.
std::string savedText(const testing::TempFolder& folder) {
    const std::filesystem::path file = folder.file("Pelto-Save.ini");
    EXPECT_TRUE(state::writeSuspendedGame(file, state::SavePoint::NextActivity, state::state(), platform::randomState(), {}));
    return base::readFileBytes(file, base::kClassFileLimit).value_or("");
}

// A resumed game's classroom is drawn from the state and changes nothing in
// it: not a value still out of bounds, not the attitude's word as last
// drawn, not a phrase not yet spoken, not a pose past the pictures' rows.
TEST_F(StudentDesksTest, AQuietRedrawLeavesTheStateAsTheSaveFileHasIt) {
    recording("はい");
    student(0).Attitude = 250;
    student(0).AttitudeWord = "普通";
    student(1).Msg = "はい";
    student(2).Face.KuchiPose = 4;
    student(3).Msg = "はい";
    student(3).MsgShown = "はい";
    student(4).Present = false;
    testing::TempFolder saves;
    const std::string before = savedText(saves);
    for (int i = 0; i < state::kStudentCount; ++i) desks.drawQuietly(i);
    EXPECT_EQ(savedText(saves), before);
    EXPECT_TRUE(fx.sound.log().empty()) << "nobody speaks again";
    EXPECT_TRUE(desks.balloon(1).visible());
}

// A smiling face opens or closes its mouth by chance, from a generator of
// the window's own: the game's sequence stays where it was, so the simulator
// (which has no view) and the window play one game from one seed.
TEST_F(StudentDesksTest, ASmileSpokenInTheWindowLeavesTheGamesGeneratorAlone) {
    ASSERT_EQ(lessons::ExpressionOf("えへへ"), "笑顔");
    for (const char* msg : {"えへへ", "むかつく"}) {
        state::Student& s = student(1);
        s.Msg = msg;
        s.MsgShown.clear();
        platform::seedRandom(7);
        const std::string before = platform::randomState();
        desks.draw(1, "");
        EXPECT_EQ(platform::randomState(), before) << msg;
    }
}

// A phrase shown with its punctuation poses the face of the phrase, not the
// face the student's last phrase left.
TEST_F(StudentDesksTest, APunctuatedPhraseShowsItsOwnFace) {
    state::Student& s = student(1);
    s.Face.MePose = 1;  // angry, from his last words
    s.Face.MayuPose = 1;
    s.Face.KuchiPose = 3;
    s.Msg = "やったぁ!";
    s.MsgShown.clear();
    desks.draw(1, "");
    const lessons::Expression* smile = lessons::ExpressionNamed("笑顔");
    ASSERT_NE(smile, nullptr);
    EXPECT_EQ(s.Face.MePose, smile->MePose);
    EXPECT_EQ(s.Face.MayuPose, smile->MayuPose);
}

struct IdleCase {
    const char* what;
    bool present;
    const char* msg;
    const char* kuse;
    int attitude;
    std::vector<float> draws;  // s, c1, c2, c3, one in ten, 60 %, 30 %
    std::size_t drawsTaken;
    int mayu, me, kuchi;
    std::vector<double> waits;
};

TEST_F(StudentDesksTest, TheIdleTickDrawsItsChancesInOrderAndPosesTheFace) {
    constexpr float Y = 0.0f;   // a chance that holds
    constexpr float N = 0.99f;  // one that fails
    constexpr float S3 = 0.5f;  // RandomRange(0, 5) = 3
    const IdleCase cases[] = {
        {"absent", false, "", "", 60, {S3}, 1, 2, 2, 2, {}},
        {"talking", true, "はい", "", 60, {S3, Y, Y, Y, Y}, 5, 2, 2, 2, {}},
        {"leg and blink", true, "", "貧乏ゆすり", 60, {S3, N, N, N, Y, Y, N}, 7, 2, 0, 2,
         {0.03, 0.03, 0.03, 0.03, 0.01, 0.01, 0.01, 0.01, 0.01}},
        {"sleepy, mouth 4 drawn as 3", true, "", "睡眠不足", 60, {S3, N, N, N, Y, N, Y}, 7, 1, 1, 3, {}},
        {"low attitude", true, "", "", 30, {S3, Y, N, N, N, N, N}, 7, 1, 1, 3, {}},
        {"high attitude", true, "", "", 90, {S3, N, N, Y, N, N, N}, 7, 1, 1, 3, {}},
        {"at rest", true, "", "", 60, {S3, Y, Y, Y, N, N, N}, 7, 0, 0, 0, {}},
    };
    recording("はい");
    for (const IdleCase& c : cases) {
        state::Student& s = student(3);
        s.Present = c.present;
        s.Msg = c.msg;
        s.Kuse = c.kuse;
        s.Attitude = c.attitude;
        s.Face.MayuPose = s.Face.MePose = s.Face.KuchiPose = 2;
        fx.clock.clearSleeps();
        platform::ScriptedDraws script(c.draws);
        desks.animate();
        EXPECT_EQ(script.used(), c.drawsTaken) << c.what;
        EXPECT_EQ(s.Face.MayuPose, c.mayu) << c.what;
        EXPECT_EQ(s.Face.MePose, c.me) << c.what;
        EXPECT_EQ(s.Face.KuchiPose, c.kuchi) << c.what;
        ASSERT_EQ(fx.clock.sleeps().size(), c.waits.size()) << c.what;
        for (std::size_t k = 0; k < c.waits.size(); ++k) EXPECT_NEAR(fx.clock.sleeps()[k], c.waits[k], 0.0001);
    }
}

}  // namespace
}  // namespace pelto::view
