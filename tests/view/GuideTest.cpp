/*
 * Checks that the guide's pages agree with the tables the rules run on, and that its window opens,
 * turns and closes as it should. The text tests work in both directions: numbers found in the rule
 * pages must occur in the tables, and rows of the tables must be found in the pages. A change to a
 * rule's number can therefore fail here until the text follows. The window tests drive a Guide by
 * keys and mouse clicks and read back its page and open state.
 */
#include "view/Guide.h"

#include "days/DayCycle.h"
#include "lessons/Minutes.h"
#include "platform/Keys.h"
#include "platform/Wait.h"
#include "rules/ExamDay.h"
#include "rules/Schools.h"
#include "state/ClassState.h"
#include "state/HighSchool.h"
#include "state/StatusWords.h"
#include "support/ClassroomFixture.h"
#include "view/GuideText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

// Every text of the pages that explain the rules: all pages but the keys'.
std::vector<std::string> rulePageTexts() {
    std::vector<std::string> texts;
    const std::vector<GuidePage>& pages = guidePages();
    // Writing p + 1 < size() leaves out the last page, which is the one about keys, and stays
    // correct for an empty list, where size() - 1 would wrap around.
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
        texts.push_back(pages[p].title);
        for (const GuideLine& line : pages[p].lines) texts.push_back(line.text);
    }
    return texts;
}

// The numbers the rules' tables hold, and those they give (the lower bound of
// a verdict is the bound before plus one).
std::set<int> numbersOfTheRules() {
    using namespace lessons;
    std::set<int> n = {kKokubanMinutes,  kReadBookMinutes, kKataruMinutes,    kSheetMinutes,
                       kMostSheets,      kTestOneMinutes,  kTestAllMinutes,   kMensetsuMinutes,
                       kBreakStepMinutes, kMostBreakMinutes, rules::kExamLuck, rules::kExamTop, 0};
    for (const state::StatusWordRow& row : state::kStatusWords) n.insert(row.upTo);
    // The mood change goes in without its sign because numbersIn reads digits only: a text with
    // "-5" yields 5.
    for (const days::KochoVerdict& v : days::kKochoVerdicts) n.insert({v.upTo, v.upTo + 1, std::abs(v.moodChange)});
    for (const rules::SinroEffect& e : rules::kSinroEffects) {
        n.insert({e.attitude.from, e.attitude.to, e.motivation.from, e.motivation.to, e.attitudeCap});
    }
    // A pass rule may lack a score limit or any of its three conditions, so each one is tested
    // before it is read.
    for (const rules::PassRule& r : rules::kPassRules) {
        n.insert(r.percent);
        if (r.scoreAbove) n.insert(*r.scoreAbove);
        for (const auto& b : {r.iq, r.attitude, r.motivation}) {
            if (b) n.insert({b->base, b->perSchool});
        }
    }
    for (int k = 0; k < state::kSchoolCount; ++k) {
        n.insert(k);
        for (int d = 0; d < state::kDifficultyCount; ++d) {
            // Requirements and bonuses differ by school and difficulty and are rounded here, since
            // the set is compared with the whole numbers read from the text.
            const state::HighSchool row = rules::SchoolRow(k, d);
            n.insert({row.ReqIQ.roundToInt(), row.ReqAttitude.roundToInt(), row.ReqMotivation.roundToInt(), row.PassBonus,
                      rules::PerfectBonusOf(row).roundToInt()});
        }
    }
    return n;
}

// Reads each run of ASCII digits as one number: "10〜25%" gives 10 and 25. Scanning by bytes is
// fine in UTF-8, where the bytes of a longer character never fall between '0' and '9'. A decimal
// such as "1.5" would come out as 1 and 5.
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> found;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        // When the text ends in digits, end is npos; substr then stops at the end of the text, and
        // i is set to the size below so that the loop finishes.
        const std::size_t end = text.find_first_not_of("0123456789", i);
        found.push_back(std::stoi(text.substr(i, end - i)));
        i = end == std::string::npos ? text.size() : end;
    }
    return found;
}

// The parts must stand in one and the same text, in any order. They are matched as plain
// substrings, so "5" is also found in "15"; callers add a sign, a unit or neighbouring cells to
// make a match mean more.
bool someLineHas(const std::vector<std::string>& parts) {
    return std::ranges::any_of(rulePageTexts(), [&](const std::string& text) {
        return std::ranges::all_of(parts, [&](const std::string& part) { return text.find(part) != std::string::npos; });
    });
}

// Gives "+3", "-3" and, for zero, a plain "0".
std::string signedNumber(int n) { return (n > 0 ? "+" : "") + std::to_string(n); }

TEST(GuideText, EveryNumberItShowsIsOneOfTheRules) {
    const std::set<int> rules = numbersOfTheRules();
    for (const std::string& text : rulePageTexts()) {
        // This proves only that a number occurs somewhere in the tables, not that it stands in the
        // right line; the next test ties numbers to their rows.
        for (int n : numbersIn(text)) EXPECT_TRUE(rules.contains(n)) << n << " in " << text;
        // Full-width digits would hide a number from this check.
        for (const char* wide : {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"}) {
            EXPECT_EQ(text.find(wide), std::string::npos) << text;
        }
    }
}

TEST(GuideText, ShowsEveryRowOfTheRulesTables) {
    for (const days::KochoVerdict& v : days::kKochoVerdicts) {
        EXPECT_TRUE(someLineHas({days::VerdictSpan(v), v.line, signedNumber(v.moodChange)})) << v.line;
    }
    for (const rules::SinroEffect& e : rules::kSinroEffects) {
        // The ranges are stored without a sign, and lowers decides it for both ends: 3 to 5 is
        // looked for as "-3〜-5" or "+3〜+5".
        const char* sign = e.lowers ? "-" : "+";
        EXPECT_TRUE(someLineHas({e.answer, sign + std::to_string(e.attitude.from) + "〜" + sign + std::to_string(e.attitude.to),
                                 sign + std::to_string(e.motivation.from) + "〜" + sign + std::to_string(e.motivation.to)}))
            << e.answer;
    }
    for (const rules::PassRule& r : rules::kPassRules) {
        std::vector<std::string> parts = {std::to_string(r.percent) + "%"};
        if (r.scoreAbove) parts.push_back("点" + std::to_string(*r.scoreAbove) + "超");
        // A motivation base of 0 is not looked for.
        if (r.motivation && r.motivation->base != 0) parts.push_back("意欲" + std::to_string(r.motivation->base));
        EXPECT_TRUE(someLineHas(parts)) << r.percent;
    }
    for (int k = 0; k < state::kSchoolCount; ++k) {
        const state::HighSchool row = rules::SchoolRow(k, 0);
        // The three difficulties share one cell, so requirements of 10, 20 and 30 would have to
        // appear as "10/20/30".
        const std::string iq = std::to_string(row.ReqIQ.roundToInt()) + "/" +
                               std::to_string(rules::SchoolRow(k, 1).ReqIQ.roundToInt()) + "/" +
                               std::to_string(rules::SchoolRow(k, 2).ReqIQ.roundToInt());
        EXPECT_TRUE(someLineHas({row.Name, iq, "+" + std::to_string(row.PassBonus)})) << row.Name;
    }
    using namespace lessons;
    for (int minutes : {kKokubanMinutes, kReadBookMinutes, kKataruMinutes, kSheetMinutes, kTestOneMinutes, kTestAllMinutes,
                        kMensetsuMinutes, kMostBreakMinutes}) {
        EXPECT_TRUE(someLineHas({minutesText(minutes)})) << minutes;
    }
}

// The answer bands are drawn from the rules' own table, one bar per school,
// and a line of cells has a column for each of its cells.
TEST(GuideText, DrawsEachSchoolsBandsAndHasAColumnForEveryCell) {
    std::vector<std::string> bars;
    for (const GuidePage& page : guidePages()) {
        for (const GuideLine& line : page.lines) {
            // A line with bandsOf set stands for a bar, and the names are gathered in page order.
            if (!line.bandsOf.empty()) bars.emplace_back(line.bandsOf);
            // Cells are parted by tabs, so a line with two tabs needs a page with at least two
            // columns.
            EXPECT_LE(static_cast<std::size_t>(std::ranges::count(line.text, '\t')), page.columns.size()) << line.text;
        }
    }
    // Comparing whole lists also catches a school that is missing, drawn twice or out of order.
    EXPECT_EQ(bars, std::vector<std::string>(state::SchoolNames.begin(), state::SchoolNames.end()));
    for (const std::string& school : bars) EXPECT_FALSE(rules::SinroBands(school).empty()) << school;
}

class GuideTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the wait mark is cleared once the classroom and
    // the guide exist.
    GuideTest() { platform::clearWaitMark(); }

    // Must stay above guide, which is built from its context and, as the later member, is
    // destroyed first.
    testing::ClassroomFixture fixture;
    Guide guide{fixture.context};
};

TEST_F(GuideTest, F9OpensItTheArrowsTurnItAndTheLastPageClosesOnAClick) {
    using namespace platform::Key;
    // While the guide is closed, an arrow key is not taken and false comes back.
    EXPECT_FALSE(guide.pickByKey(Right));
    // Function keys are numbered in a row, so F1 + 8 is F9.
    ASSERT_TRUE(guide.pickByKey(F1 + 8));
    EXPECT_TRUE(guide.isOpen());
    EXPECT_EQ(guide.page(), 0u);
    guide.pickByKey(Left);
    EXPECT_EQ(guide.page(), 0u);
    const std::size_t last = guidePages().size() - 1;
    // Two presses more than there are pages to turn: the guide must stop at the last page, neither
    // wrapping round nor closing.
    for (std::size_t k = 0; k < last + 2; ++k) guide.pickByKey(Right);
    EXPECT_EQ(guide.page(), last);
    guide.pickByKey(PageUp);
    EXPECT_EQ(guide.page(), last - 1);
    // The same click does two things: from the page before last it turns forward, and on the last
    // page it closes the guide.
    guide.control().onMouseDown({});
    EXPECT_EQ(guide.page(), last);
    EXPECT_TRUE(guide.isOpen());
    guide.control().onMouseDown({});
    EXPECT_FALSE(guide.isOpen());
    // Open again at the page it was left on; F9 or Backspace put it away.
    guide.pickByKey(F1 + 8);
    EXPECT_EQ(guide.page(), last);
    EXPECT_TRUE(guide.pickByKey(Backspace));
    EXPECT_FALSE(guide.isOpen());
}

}  // namespace
}  // namespace pelto::view
