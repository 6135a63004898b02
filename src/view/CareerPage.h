#pragma once

#include "platform/screen/Control.h"
#include "state/Student.h"
#include "view/StudentDesks.h"
#include "view/ViewContext.h"
#include "widgets/UcButton.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace pelto::view {

// The career choice's own page over the message window and the principal's
// panel (264, 416, 528x176), never over the info panel, which the player
// clicks to leaf through its tables (its page of requirements stays up
// beside it). While a student is being given a school his desk is marked,
// and each school's row shows the answers the rules give by intelligence,
// as coloured bands with their bounds; a click on a row (or its key 1..5)
// picks the school. After the sixth, the review lists the six schools with
// はい and やり直す.
class CareerPage {
public:
    CareerPage(ViewContext& context, StudentDesks& desks);

    // Waits for the school of student f: 0..4.
    int ChooseSchool(int f);
    // Waits for the review of the six picks: true for はい.
    bool ConfirmSchools(const std::vector<int>& schools);
    // While the page waits, the keys 1..9 take its rows or its two answers
    // as a click would. True when the key was used.
    bool pickByKey(int key);

    platform::Control& control() { return panel_; }
    // Row k: the school k while choosing, the answer k while reviewing.
    widgets::UcButton& row(int k) { return *rows_[static_cast<std::size_t>(k)]; }
    bool reviewing() const { return reviewing_; }

private:
    // Shows the panel with `rows` of its buttons and waits for one; the page
    // goes away however the wait ends.
    int waitForRow(int rows);
    void drawLegend(platform::Surface& out);
    // A school's bands for student s, with what his desk tells of his
    // intelligence framed on them.
    void drawBands(platform::Surface& out, const state::Student& s, int school, int left, int right, int y);

    ViewContext& context_;
    StudentDesks& desks_;
    platform::Control panel_;
    std::array<std::unique_ptr<widgets::UcButton>, 5> rows_;
    bool waiting_ = false;
    bool reviewing_ = false;
};

}  // namespace pelto::view
