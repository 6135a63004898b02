/*
 * Keeps a board picture with the candidates drawn in and copies it to the surface, where the hover
 * frame is laid on top; moving the pointer thus never spoils the board. A derived panel calls
 * clearBoard, then addCandidate for each face, then showBoard. A press reports the face through
 * Taken and may also start a drag, which ends in Dropped.
 */
#include "editor/FaceCandidatePanel.h"

#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Input.h"
#include "view/FaceDraw.h"

namespace pelto::editor {

using platform::rectAt;

namespace {

// The board's colour where its picture is missing.
constexpr platform::Color kBoardFill = 0x1E3A18;

}  // namespace

FaceCandidatePanel::FaceCandidatePanel(const view::FacePictures& faces, int hitSize, bool dragsFaces)
    : faces_(faces), hitSize_(hitSize), dragsFaces_(dragsFaces), board_(kWidth, kHeight) {
    // Bottom-aligned in the 800x600 editor.
    setBounds(rectAt(0, 600 - kHeight, kWidth, kHeight));
    setVisible(false);
    dragImage_.setBounds(rectAt(0, 0, kCell, kCell));
    dragImage_.setVisible(false);
}

void FaceCandidatePanel::clearBoard(const platform::Surface& background) {
    // A picture smaller than the board could not cover it, so a plain fill is used instead.
    if (background.width() >= kWidth && background.height() >= kHeight) {
        platform::copy(board_, 0, 0, background, rectAt(0, 0, kWidth, kHeight));
    } else {
        platform::fillRect(board_, board_.bounds(), kBoardFill);
    }
    candidates_.clear();
}

void FaceCandidatePanel::addCandidate(const state::FaceParts& face, const std::string& part) {
    // The index before adding gives the cell: candidate 12 lands in column 1 of row 1, at 88 + 64
    // = 152 and 8 + 64 = 72.
    int k = static_cast<int>(candidates_.size());
    candidates_.push_back(face);
    view::DrawFace(faces_, board_, cellLeft(k), cellTop(k), candidates_.back(), 1.0, part);
}

void FaceCandidatePanel::frameCandidate(int k, platform::Color color, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        platform::frameRect(board_, rectAt(cellLeft(k) + i, cellTop(k) + i, kCell - 2 * i, kCell - 2 * i), color);
    }
}

void FaceCandidatePanel::showBoard() {
    platform::copy(surface(), 0, 0, board_, board_.bounds());
    // The hovered index can outlast a board that has since got fewer candidates.
    if (hovered_ >= 0 && hovered_ < static_cast<int>(candidates_.size())) {
        drawHoverFrame(surface(), rectAt(cellLeft(hovered_), cellTop(hovered_), hitSize_, hitSize_));
    }
    refresh();
}

int FaceCandidatePanel::candidateAt(int x, int y) const {
    for (int k = 0; k < static_cast<int>(candidates_.size()); ++k) {
        int left = cellLeft(k);
        int top = cellTop(k);
        if (x >= left && y > top && x < left + hitSize_ && y < top + hitSize_) return k;
    }
    return -1;
}

void FaceCandidatePanel::setHovered(int k) {
    if (k == hovered_) return;
    hovered_ = k;
    setCursor(k >= 0 ? platform::Cursor::Hand : platform::Cursor::Arrow);
    showBoard();
}

void FaceCandidatePanel::onMouseMove(const platform::MouseEvent& e) {
    if (!dragging_) {
        setHovered(candidateAt(e.x, e.y));
        return;
    }
    // The drag image is a child of the parent, so the panel's own position is added; half a cell
    // less centres it on the pointer.
    dragImage_.move(bounds().left + e.x - kCell / 2, bounds().top + e.y - kCell / 2);
}

void FaceCandidatePanel::onMouseLeave() {
    if (!dragging_) setHovered(-1);
}

// A press away from every candidate takes nothing: only what is under the
// pointer can be taken.
void FaceCandidatePanel::onMouseDown(const platform::MouseEvent& e) {
    if (e.button != platform::kLeftButton) return;
    int k = candidateAt(e.x, e.y);
    setHovered(k);
    if (k < 0) return;
    // A copy, since a Taken handler may start a new board and clear the list.
    state::FaceParts face = candidates_[static_cast<std::size_t>(k)];
    if (dragsFaces_ && parent() != nullptr) {
        dragging_ = true;
        dragged_ = face;
        if (dragImage_.parent() != parent()) parent()->addChild(dragImage_);
        // Taken from the board, not the surface, so the hover frame is not dragged along.
        platform::copy(dragImage_.surface(), 0, 0, board_, rectAt(cellLeft(k), cellTop(k), kCell, kCell));
        dragImage_.move(bounds().left + e.x - kCell / 2, bounds().top + e.y - kCell / 2);
        dragImage_.setVisible(true);
        dragImage_.bringToFront();
        captureMouse();
    }
    if (Taken) Taken(face);
}

void FaceCandidatePanel::onMouseUp(const platform::MouseEvent& e) {
    if (!dragging_) return;
    // The drag ends first, so the handler finds dragging() false; dragged_ still holds the face.
    endDrag();
    if (Dropped) Dropped(dragged_, screenX() + e.x, screenY() + e.y);
}

void FaceCandidatePanel::endDrag() {
    dragging_ = false;
    dragImage_.setVisible(false);
    releaseMouse();
}

}  // namespace pelto::editor
