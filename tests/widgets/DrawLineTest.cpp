/*
 * Draws with DrawLine on a small surface and compares the pixels with pictures written as text.
 * The table gives each command a fresh surface, so no case starts from the pen position of
 * another. The second test sends a chain of commands to one surface, where the order matters: each
 * command relies on the place and colour the pen kept from those before.
 */
#include "widgets/DrawLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

using platform::Surface;

constexpr long kPen = 0xFF0000;
constexpr long kFill = 0x0000FF;
// Means "no colour given", for the pen as well as the fill, and stays distinct from black, which
// is 0.
constexpr long kNone = -1;

// The surface as rows of text: '#' the pen's red, 'o' the blue fill, '.' black.
std::vector<std::string> picture(const Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) {
            platform::Color c = s.pixel(x, y);
            // No expected picture contains '?', so a pixel of any other colour, such as a blended
            // edge, fails the comparison.
            row += c == kPen ? '#' : c == kFill ? 'o' : c == 0 ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

struct Case {
    const char* name;
    const char* word;
    int x1, y1, x2, y2;
    long fill;
    int width;
    int round;
    std::vector<std::string> expected;
};

TEST(DrawLineTest, EachCommandDrawsItsShape) {
    // The wide pen adds a pixel on each side and at both ends: (1,2) to (5,2) covers rows 1 to 3
    // and columns 0 to 6. In "1,4/x/3,/5,4/3,1" the parts "x" and "3," drop out, leaving a
    // triangle through (1,4), (5,4) and (3,1).
    const std::vector<Case> cases = {
        {"a box includes both corners and is filled inside its border", "box", 1, 1, 5, 4, kFill, 1, 0,
         {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
        {"full-width and upper case words are the same command", "ＢＯＸ", 5, 4, 1, 1, kNone, 1, 0,
         {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}},
        {"a line from its first point on to the second", "Line", 0, 0, 6, 3, kNone, 1, 0,
         {"#......", ".##....", "...##..", ".....##", ".......", "......."}},
        {"a line without a second point only moves the pen", "LINE", 3, 2, kNoPoint, kNoPoint, kNone, 1, 0,
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"a wide pen: three pixels across", "LINE", 1, 2, 5, 2, kNone, 3, 0,
         {".......", "#######", "#######", "#######", ".......", "......."}},
        {"rounded corners", "maru", 0, 0, 6, 5, kFill, 1, 2,
         {".#####.", "#ooooo#", "#ooooo#", "#ooooo#", "#ooooo#", ".#####."}},
        {"a figure through its points, closed back to the first", "1-1_5-1_5-4", 0, 0, 0, 0, kFill, 1, 0,
         {".......", ".#####.", "..##.#.", "....##.", ".....#.", "......."}},
        {"a point missing a number is left out of the figure", "1,4/x/3,/5,4/3,1", 0, 0, 0, 0, kNone, 1, 0,
         {".......", "...#...", "..#.#..", "..#.#..", ".#####.", "......."}},
        {"a word that is neither command nor points draws nothing", "CIRCLE", 1, 1, 5, 4, kFill, 1, 0,
         {".......", ".......", ".......", ".......", ".......", "......."}},
    };
    for (const Case& c : cases) {
        Surface s(7, 6);
        DrawLine(s, c.word, c.x1, c.y1, c.x2, c.y2, kPen, c.fill, c.width, c.round);
        EXPECT_EQ(picture(s), c.expected) << c.name;
    }
}

TEST(DrawLineTest, ThePenKeepsItsPlaceAndColourBetweenCommands) {
    Surface s(7, 6);
    DrawLine(s, "PSET", 1, 1, 0, 0, kPen, kNone, 1, 0);
    // No colour given: the pen draws on in red from where PSET left it.
    DrawLine(s, "TO", 5, 1, 5, 4, kNone, kNone, 1, 0);
    // Without a second point, TO draws to its first: from (5,4) back to (1,4), where the pen then
    // rests.
    DrawLine(s, "to", 1, 4, kNoPoint, kNoPoint, kNone, kNone, 1, 0);
    EXPECT_EQ(picture(s), (std::vector<std::string>{".......", ".#####.", ".....#.", ".....#.", ".#####.", "......."}));
    EXPECT_EQ(s.pen().x, 1);
    EXPECT_EQ(s.pen().y, 4);

    // A new colour stays the pen's colour for the commands after it.
    DrawLine(s, "PSET", 0, 0, 0, 0, kFill, kNone, 1, 0);
    DrawLine(s, "TO", 0, 2, kNoPoint, kNoPoint, kNone, kNone, 1, 0);
    EXPECT_EQ(picture(s)[2], "o....#.");

    // "LINE" alone only moves the pen, for a "TO" to start from.
    DrawLine(s, "LINE", 6, 5, kNoPoint, kNoPoint, kPen, kNone, 1, 0);
    EXPECT_EQ(picture(s)[5], ".......");
    // Paints (6,5), where LINE left the pen, as well as (6,4). The red also comes from LINE, since
    // the pen was blue before it.
    DrawLine(s, "TO", 6, 4, kNoPoint, kNoPoint, kNone, kNone, 1, 0);
    EXPECT_EQ(picture(s)[5], "......#");
    EXPECT_EQ(picture(s)[4], ".######");
}

}  // namespace
}  // namespace pelto::widgets
