/*
 * Builds one student's column: a face preview above a property grid, both filled from the student
 * the panel refers to. InitRows rebuilds the grid and then redraws the face, while RefreshFace
 * redraws the face alone. The preview turns raw mouse events into the panel's press, click and
 * double-click callbacks.
 */
#include "editor/StudentPanel.h"

#include "state/GameState.h"
#include "rules/EditorRows.h"
#include "base/RowText.h"
#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "view/FaceDraw.h"

namespace pelto::editor {

namespace {

using platform::rectAt;

constexpr const char* kGridWidths = "1K|1K|48K|100";
// Value cells black, label cells #303030; value text #EEEEEE.
constexpr const char* kGridBackColors = "&H000000/&H303030/&H303030/&H000000";
constexpr const char* kGridForeStart = "&HEEFFEE/&HEEFFEE/";
// The row's own label colour goes between start and end, giving one colour for each of the four
// columns, with the label's third.
constexpr const char* kGridForeEnd = "/&HEEEEEE";
constexpr const char* kGridFont = "ＭＳ 明朝";
constexpr int kGridFontPixels = 14;  // 11 points
constexpr int kRowHeight = 17;

}  // namespace

// Student and pictures are held by reference and must outlive the panel. Columns are 133 apart and
// 129 wide, leaving a gap of 4: index 0 starts at x 1, index 5 at 666.
StudentPanel::StudentPanel(int index, const state::Student& student, const view::FacePictures& faces)
    : index_(index), student_(student), faces_(faces) {
    setBounds(rectAt(133 * index + 1, 48, kWidth, kHeight));
    platform::fillRect(surface(), surface().bounds(), kPanelBack);
    addChild(preview_);
    preview_.setBounds(rectAt(1, 1, kPreviewSize, kPreviewSize));
    addChild(grid_);
    grid_.place(rectAt(1, 130, 130, 417));
}

void StudentPanel::InitRows(const std::string& wkFile) {
    grid_.Clear(kGridWidths);
    grid_.setFont(kGridFont, kGridFontPixels);
    grid_.setBlockHeight(kRowHeight);
    const std::string section = rules::studentSection(index_);
    for (const rules::EditorRow& row : rules::kEditorRows) {
        std::string_view choices = row.key == "癖" ? rules::kHabitChoices : std::string_view{};
        std::string fore = std::string(kGridForeStart) + std::string(row.labelColor) + kGridForeEnd;
        grid_.MakeUCProp(rules::editorRowText(index_, student_, row.key), choices, kGridBackColors, fore, "");
        if (row.limited) {
            // The line is looked up by section and key, so the row must already have been added by
            // MakeUCProp.
            int line = grid_.GetKeyListIndex(section + std::string(row.key));
            grid_.SetLimitData(line, "0", "70");
            grid_.SetLimitLength(line, 2);
        }
    }
    grid_.setIniFileName(wkFile);
    grid_.iRefresh();
    RefreshFace();
}

void StudentPanel::RefreshFace() {
    // The scratch surface is reused, so it is filled first; otherwise the previous face would
    // remain around the new one. A colour given to setPreviewBack shows only from this point on.
    platform::fillRect(scratch_, scratch_.bounds(), previewBack_);
    view::DrawFace(faces_, scratch_, 0, 0, student_.Face);
    platform::stretchCopy(preview_.surface(), preview_.surface().bounds(), scratch_, scratch_.bounds());
    preview_.refresh();
}

void StudentPanel::setPanelBack(platform::Color color) {
    // Painted at once and not stored, unlike the preview's colour.
    platform::fillRect(surface(), surface().bounds(), color);
    refresh();
}

std::string StudentPanel::rowField(int row, int field) const {
    std::vector<std::string> fields = base::splitFields(grid_.GetList(row));
    // A row with too few fields gives an empty string: field 2 of a two-field row is "". The field
    // must not be negative.
    return field < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(field)] : std::string{};
}

void StudentPanel::Preview::onMouseDown(const platform::MouseEvent& e) {
    if (e.doubleClick) {
        // Clears the press so that the release ending a double click is not reported as another
        // click.
        pressed_ = false;
        if (panel_.PreviewDoubleClick) panel_.PreviewDoubleClick();
        return;
    }
    pressed_ = true;
    if (panel_.PreviewPress) panel_.PreviewPress();
}

void StudentPanel::Preview::onMouseUp(const platform::MouseEvent& e) {
    // The far edges are exclusive: in a preview 130 wide, x 129 is inside and 130 is not.
    bool inside = e.x >= 0 && e.y >= 0 && e.x < width() && e.y < height();
    if (pressed_ && inside && panel_.PreviewClick) panel_.PreviewClick();
    // Cleared even when the release was outside, so a press gives at most one click.
    pressed_ = false;
}

}  // namespace pelto::editor
