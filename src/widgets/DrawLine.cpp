/*
 * Carries out one drawing command on a surface. The command word is folded to upper-case
 * half-width text and then picks the branch; a word that is no command is parsed as the corner
 * points of a closed figure. The surface's pen links the calls: its position and colour outlast
 * each command, so a "TO" continues from wherever the command before it stopped.
 */
#include "widgets/DrawLine.h"

#include "base/Numbers.h"
#include "base/RowText.h"
#include "platform/pixels/Draw.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pelto::widgets {

using platform::Surface;

namespace {

struct Point {
    int x = 0;
    int y = 0;
};

// The points of a figure; a point without both of its numbers is left out.
std::vector<Point> figurePoints(std::string word) {
    // "10-10_50-10" becomes "10,10/50,10" and so gives the points (10, 10) and (50, 10).
    std::replace(word.begin(), word.end(), '-', ',');
    std::replace(word.begin(), word.end(), '_', '/');
    std::vector<Point> points;
    for (const std::string& piece : base::splitAt(word, '/')) {
        std::vector<std::string> xy = base::splitAt(piece, ',');
        if (xy.size() < 2 || xy[0].empty() || xy[1].empty()) continue;
        points.push_back({base::readWholeNumber(xy[0]), base::readWholeNumber(xy[1])});
    }
    return points;
}

// Draws from the pen's position and then moves the pen to the end, so consecutive calls form a
// joined line.
void penTo(Surface& s, int x, int y, int width) {
    Surface::Pen& pen = s.pen();
    platform::drawLine(s, pen.x, pen.y, x, y, pen.color, width);
    pen.x = x;
    pen.y = y;
}

// The rectangle's pixels with both corner points inside it.
platform::Rect spanning(int x1, int y1, int x2, int y2) {
    // The corners may come in any order; right and bottom lie one past the last pixel. (10, 5) and
    // (2, 8) give {2, 5, 11, 9}.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

}  // namespace

void DrawLine(Surface& SrcPic, std::string_view PSet_Line_To_Maru, int X1, int Y1, int X2, int Y2, long BorderColor,
              long FillColor, int DrawWidth, int Round) {
    const std::string word = base::toUpperAscii(base::toHalfWidth(PSet_Line_To_Maru));
    Surface::Pen& pen = SrcPic.pen();
    if (BorderColor >= 0) pen.color = static_cast<platform::Color>(BorderColor) & 0xFFFFFF;
    const bool filled = FillColor >= 0;
    const platform::Color fill = static_cast<platform::Color>(FillColor) & 0xFFFFFF;
    const int width = std::max(DrawWidth, 1);
    // Both must be kNoPoint: -9999 in only one of them counts as a real coordinate.
    const bool onward = !(X2 == kNoPoint && Y2 == kNoPoint);

    if (word == "PSET") {
        pen.x = X1;
        pen.y = Y1;
        platform::drawDot(SrcPic, X1, Y1, width, pen.color);
    } else if (word == "LINE" || word == "TO") {
        if (word == "LINE") {
            pen.x = X1;
            pen.y = Y1;
        } else {
            penTo(SrcPic, X1, Y1, width);
        }
        if (onward) penTo(SrcPic, X2, Y2, width);
    } else if (word == "BOX") {
        // Filled before the outline is drawn, which would otherwise be painted over.
        if (filled) platform::fillRect(SrcPic, spanning(X1, Y1, X2, Y2), fill);
        pen.x = X1;
        pen.y = Y1;
        for (Point corner : {Point{X2, Y1}, Point{X2, Y2}, Point{X1, Y2}, Point{X1, Y1}}) {
            penTo(SrcPic, corner.x, corner.y, width);
        }
        pen.x = X2;
        pen.y = Y2;
    } else if (word == "MARU") {
        const platform::Rect area = spanning(X1, Y1, X2, Y2);
        const int corner = 2 * std::max(Round, 0);
        if (filled) platform::fillRoundRect(SrcPic, area, corner, corner, fill);
        // A wider pen is the outline repeated inwards and outwards, centred
        // on the edge like a line's pen.
        for (int grow = -(width / 2); grow <= (width - 1) / 2; ++grow) {
            platform::Rect ring{area.left - grow, area.top - grow, area.right + grow, area.bottom + grow};
            platform::frameRoundRect(SrcPic, ring, corner + 2 * grow, corner + 2 * grow, pen.color);
        }
        pen.x = X2;
        pen.y = Y2;
    } else {
        const std::vector<Point> points = figurePoints(word);
        if (points.empty()) return;
        pen.x = points[0].x;
        pen.y = points[0].y;
        // The dot marks the starting point; the last penTo closes the figure and leaves the pen
        // back there.
        platform::drawDot(SrcPic, pen.x, pen.y, width, pen.color);
        for (std::size_t i = 1; i < points.size(); ++i) penTo(SrcPic, points[i].x, points[i].y, width);
        penTo(SrcPic, points[0].x, points[0].y, width);
    }
}

}  // namespace pelto::widgets
