/*
 * Checks how a suspended game that cannot be resumed is reported and set aside. The first test
 * fixes how text is cut into scroller lines; the second offers four refused saves in turn and
 * follows each file through the numbered names while the reason appears on those lines.
 */
#include "days/Suspend.h"

#include "DayFixture.h"
#include "state/GameView.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pelto::days {
namespace {

namespace fs = std::filesystem;

class SuspendTest : public DayFixture {
protected:
    void writeSave(const std::string& text) const { std::ofstream(programFolder() / "Pelto-Save.ini") << text; }
    std::string read(const std::string& name) const {
        std::ifstream in(programFolder() / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Width is counted in columns, not bytes or characters: 38 fit. Three times 再開できません is 21
// full-width characters or 42 columns, so 19 stay and せん moves down. Half-width ｱｲｳ counts 3,
// which with 35 letters fills the line.
TEST(ScrollerLines, CutALongTextAtTheScrollersWidthCountingFullWidthTwice) {
    struct Case { std::string text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"", {""}},
        {std::string(38, 'a'), {std::string(38, 'a')}},
        {std::string(39, 'a'), {std::string(38, 'a'), "a"}},
        {"再開できません再開できません再開できません", {"再開できません再開できません再開できま", "せん"}},
        {"ｱｲｳ" + std::string(35, 'b') + "あ", {"ｱｲｳ" + std::string(35, 'b'), "あ"}},
    };
    for (const Case& c : cases) EXPECT_EQ(state::ScrollerLines(c.text), c.lines) << c.text;
}

// A save that cannot be played on: the reason shows whole over the
// scroller's lines, and the file goes aside without pushing out the ones
// refused before it (the newest three are kept).
TEST_F(SuspendTest, ARefusedSaveSaysWhyInFullAndKeepsTheOnesRefusedBefore) {
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        // A fresh view drops the previous round's scroll lines, which would otherwise be joined
        // into this round's text.
        view_ = pelto::testing::ScriptedView{};
        writeSave("[SAVE]\r\nVERSION=" + std::to_string(100 + round) + "\r\n");
        OfferSuspendedGame();

        EXPECT_FALSE(fs::exists(programFolder() / "Pelto-Save.ini"));
        EXPECT_NE(read("Pelto-Save.bad.ini").find("VERSION=" + std::to_string(100 + round)), std::string::npos);
        // By round 4 the files hold versions 104, 103 and 102, and 101 is gone.
        if (round >= 2) {
            EXPECT_NE(read("Pelto-Save.bad-2.ini").find(std::to_string(99 + round)), std::string::npos);
        }
        if (round >= 3) {
            EXPECT_NE(read("Pelto-Save.bad-3.ini").find(std::to_string(98 + round)), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(programFolder() / "Pelto-Save.bad-4.ini"));

        std::string shown;
        for (const std::string& line : view_.lines("scroll: ")) {
            // A full-width character takes three UTF-8 bytes for two columns, so 38 columns come
            // to at most 57 bytes; half-width kana would break this bound.
            EXPECT_LE(line.size(), 3 * state::kScrollerColumns / 2) << line;
            shown += line;
        }
        EXPECT_NE(shown.find("再開できません"), std::string::npos) << shown;
        EXPECT_NE(shown.find("VERSION=" + std::to_string(100 + round)), std::string::npos) << shown;
        EXPECT_NE(shown.find("Pelto-Save.bad.ini に残しました。"), std::string::npos) << shown;
    }
}

}  // namespace
}  // namespace pelto::days
