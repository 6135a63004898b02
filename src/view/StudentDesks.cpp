#include "view/StudentDesks.h"

#include "state/GameState.h"
#include "base/Numbers.h"
#include "rules/Schools.h"
#include "platform/pixels/Blit.h"
#include "platform/screen/Input.h"
#include "platform/pixels/Rect.h"
#include "platform/pixels/RegionData.h"
#include "platform/screen/Screen.h"
#include "base/Text.h"
#include "state/StatusWords.h"
#include "view/StatusColors.h"

#include <utility>

namespace pelto::view {

using platform::rectAt;

namespace {

constexpr int kPitch = 128;  // from one student's column to the next
constexpr int kLeft = 24;
constexpr int kPanelWidth = 120;
constexpr int kPanelHeight = 112;
constexpr Color kLabelTop = 0xFFFFFF;
constexpr Color kLabelBottom = 0xC8C8C8;

// The high school a student is going for, if any.
const state::HighSchool* chosenSchool(const state::Student& s) {
    std::optional<int> k = rules::ChosenSchool(s);
    return k ? &state::state().Schools[static_cast<std::size_t>(*k)] : nullptr;
}

void writeIn(UCFont& font, platform::Surface& target, std::string_view text, int x, int y, Color top,
             Color bottom, int allW = 0, std::string_view align = "") {
    font.SetDefaultColor(top, bottom);
    font.FontWrite(target, text, x, y, allW, 0, align);
}

void writeIn(UCFont& font, platform::Surface& target, std::string_view text, int x, int y, StatusColors c,
             int allW = 0, std::string_view align = "") {
    writeIn(font, target, text, x, y, c.Col1, c.Col2, allW, align);
}

}  // namespace

void StudentDesks::Spot::attach(StudentDesks& owner, int index) {
    owner_ = &owner;
    index_ = index;
}

void StudentDesks::Spot::onMouseDown(const platform::MouseEvent& e) { owner_->studentPressed(index_, e.button); }

void StudentDesks::Spot::onMouseMove(const platform::MouseEvent&) { owner_->studentHovered(index_); }

StudentDesks::StudentDesks(ViewContext& context) : context_(context) {
    platform::Control& root = context_.screen.root();
    for (int i = 0; i < kCount; ++i) {
        int x = kLeft + kPitch * i;
        desks_[i].setBounds(rectAt(x, 8, 120, 224));
        panels_[i].setBounds(rectAt(x, 236, kPanelWidth, kPanelHeight));
        balloons_[i].setBounds(rectAt(x, 13, 120, 72));
        desks_[i].attach(*this, i);
        panels_[i].attach(*this, i);
        // Hidden until first drawn: an empty classroom shows only the board.
        desks_[i].setVisible(false);
        panels_[i].setVisible(false);
        root.addChild(desks_[i]);
        root.addChild(panels_[i]);
    }
    // Added after every desk, so each balloon stays in front of its desk. A
    // balloon takes no clicks: a press on it is a press on the desk beneath.
    for (platform::Control& b : balloons_) {
        platform::ShapeFromRegion(b.surface(), "FUKI");
        b.setEnabled(false);
        b.setVisible(false);
        root.addChild(b);
    }
}

void StudentDesks::draw(int f, const std::string& wkType) {
    const state::Student& s = state::studentAt(f);
    drawPanel(f, s, wkType);
    panels_[f].setVisible(true);
    presentNow(panels_[f]);
    // A speech plays on the desk picture, so it must be there first.
    if (!desks_[f].visible()) WriteStudentFace(f, s.Face);
    state::KeepShown(f, WriteFukidashi(f, s));
    WriteStudentFace(f, s.Face);
}

void StudentDesks::drawPanel(int f, const state::Student& s, const std::string& wkType) {
    const state::ClassState& c = state::state().Class;
    platform::Control& panel = panels_[f];
    platform::Surface& out = panel.surface();
    panel.copyBackgroundBeneath();
    // The cells have rounded corners on black: keyed, the board shows there.
    platform::DrawTransparent(out, context_.pictures["PicPlay"], rectAt(hovered_ == f || marked_ == f ? kPanelWidth : 0, 0,
                              kPanelWidth, kPanelHeight), 0, 0, platform::kBlack);

    UCFont& font = plainFont("ＭＳ ゴシック", 10.5);

    int iq = s.IQ.roundToInt();
    int attitude = s.Attitude.roundToInt();
    // A long name (the editor takes twenty characters) ends in "…" inside
    // the panel instead of losing its beginning and end over the edges.
    writeIn(font, out, font.FitText(s.Name, kPanelWidth), 0, 8, GetStatusColor(s.Motivation.roundToInt(), true),
            kPanelWidth, "C");
    writeIn(font, out, "知能:", 0, 32, kLabelTop, kLabelBottom);
    writeIn(font, out, "態度:", 0, 56, kLabelTop, kLabelBottom);

    // The harder the class, the less the teacher is told; the last day
    // before the exam shows everything.
    if (state::iqShownAsNumber(c.Difficulty, c.DaysLeft)) {
        font.SetFontName("Times New Roman");
        writeIn(font, out, std::to_string(iq), 60, 32, GetStatusColor(iq, true), 46, "R");
        font.SetFontName("ＭＳ ゴシック");
    } else if (c.Difficulty == 1) {
        writeIn(font, out, GetStatusIQ(iq), 60, 32, GetStatusColor(iq, true));
    } else if (c.Difficulty == 2) {
        writeIn(font, out, "---", 60, 32, kLabelTop, kLabelBottom);
    }
    if (state::attitudeShown(c.Difficulty, c.DaysLeft)) {
        writeIn(font, out, GetStatusAt(attitude), 60, 56, GetStatusColor(attitude, false));
    } else {
        writeIn(font, out, "---", 60, 56, kLabelTop, kLabelBottom);
    }

    if (!s.Present) return;
    const state::HighSchool* school = chosenSchool(s);
    if (wkType.empty()) {
        if (c.SinroDay >= c.DaysLeft && school) {
            writeIn(font, out, school->Name, 0, 80, kLabelTop, kLabelBottom, kPanelWidth, "C");
        }
    } else if (base::equalsIgnoreCase(wkType, "登校")) {
        if (s.LateMinutes > 0) {
            writeIn(font, out, "遅刻:" + base::zeroPadded(s.LateMinutes, 2) + "分", 9, 81, kLabelTop, kLabelBottom);
        }
    } else if (base::equalsIgnoreCase(wkType, "進路")) {
        // A student not yet given a school has no line to show.
        if (school) {
            Color bottom = !s.Examined ? kLabelBottom : s.Goukaku == 1 ? 0x96FF96 : 0xFF9696;
            writeIn(font, out, school->Name, 0, 80, kLabelTop, bottom, kPanelWidth, "C");
        }
    } else if (base::equalsIgnoreCase(wkType, "テスト")) {
        writeIn(font, out, "得点:" + base::zeroPadded(s.TestScore, 3), 9, 80, kLabelTop, kLabelBottom);
    }
}

UCFont& StudentDesks::plainFont(const std::string& name, double size) {
    // The renderer keeps its effects between callers (markup may have left
    // a stroke or a shadow on): the students' texts are plain gradients.
    context_.font.SetPlainFont(name, size);
    return context_.font;
}

void StudentDesks::presentNow(platform::Control& control) {
    control.refresh();
    context_.screen.presentArea(
        rectAt(control.screenX(), control.screenY(), control.width(), control.height()));
}

void StudentDesks::studentPressed(int i, int button) {
    Selection& sel = context_.selection;
    sel.SelectingStudent = false;
    if (button != platform::kLeftButton) {
        sel.SelectedStudent = kCancelled;
        return;
    }
    if (hovered_ == i) hovered_.reset();
    draw(i, "");
    sel.SelectedStudent = i;
}

// Only the panel the pointer left and the one it came to are redrawn.
void StudentDesks::studentHovered(int i) {
    if (!context_.selection.SelectingStudent || hovered_ == i) return;
    const std::optional<int> left = std::exchange(hovered_, i);
    for (int k = 0; k < kCount; ++k) {
        if (k == left || k == i) draw(k, "");
    }
}

void StudentDesks::mark(std::optional<int> f) {
    const std::optional<int> before = std::exchange(marked_, f);
    for (int k = 0; k < kCount; ++k) {
        if (k == before || k == f) draw(k, "");
    }
}

void StudentDesks::setChoosing(bool on) {
    platform::Cursor cursor = on ? platform::Cursor::Hand : platform::Cursor::Inherit;
    for (int i = 0; i < kCount; ++i) {
        desks_[i].setCursor(cursor);
        panels_[i].setCursor(cursor);
        balloons_[i].setCursor(cursor);
    }
    if (on) return;
    if (const std::optional<int> left = std::exchange(hovered_, std::nullopt)) draw(*left, "");
}

}  // namespace pelto::view
