#pragma once

#include "state/FaceParts.h"
#include "platform/screen/Control.h"
#include "view/FaceDraw.h"

#include <functional>
#include <vector>

namespace pelto::editor {

// What the face picker and the random-face panel share: an 800x400 board
// with its background picture, a list of candidate faces in 11 columns of
// 64x64 cells, a frame over the candidate under the pointer, and a press on
// a candidate that takes its face, either to use at once or to drag onto a
// student's preview.
class FaceCandidatePanel : public platform::Control {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 400;
    static constexpr int kColumns = 11;
    static constexpr int kCell = 64;

    // A candidate was pressed.
    std::function<void(const state::FaceParts& face)> Taken;
    // A candidate dragged from the panel was let go at a point of the
    // 800x600 client area.
    std::function<void(const state::FaceParts& face, int x, int y)> Dropped;

    // The cell of candidate k, top-left.
    static int cellLeft(int k) { return 88 + kCell * (k % kColumns); }
    static int cellTop(int k) { return 8 + kCell * (k / kColumns); }

    const std::vector<state::FaceParts>& candidates() const { return candidates_; }
    // The candidate under the pointer, -1 for none.
    int hovered() const { return hovered_; }
    bool dragging() const { return dragging_; }

    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseMove(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;
    void onMouseLeave() override;

protected:
    // hitSize: the candidate's hit box; dragsFaces: a press starts a drag.
    FaceCandidatePanel(const view::FacePictures& faces, int hitSize, bool dragsFaces);

    // Starts a new board: the background picture, no candidates.
    void clearBoard(const platform::Surface& background);
    // Adds a candidate and draws it in its cell: the whole face, or only
    // the part named.
    void addCandidate(const state::FaceParts& face, const std::string& part = "");
    // Marks a candidate on the board itself (the picker's current choice).
    void frameCandidate(int k, platform::Color color, int thickness);
    // Shows the board with the hover frame.
    void showBoard();
    // The frame drawn over the hovered candidate.
    virtual void drawHoverFrame(platform::Surface& target, const platform::Rect& box) = 0;

private:
    const view::FacePictures& faces_;
    int candidateAt(int x, int y) const;
    void setHovered(int k);
    void endDrag();

    int hitSize_;
    bool dragsFaces_;
    std::vector<state::FaceParts> candidates_;
    platform::Surface board_;
    int hovered_ = -1;
    bool dragging_ = false;
    state::FaceParts dragged_;
    platform::Control dragImage_;
};

}  // namespace pelto::editor
