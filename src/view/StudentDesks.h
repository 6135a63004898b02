#pragma once

#include "state/GameState.h"
#include "platform/screen/Control.h"
#include "platform/pixels/Surface.h"
#include "view/ViewContext.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelto::view {

// The six students across the top of the classroom: for each a desk picture
// with the body and the composed face (PicDesk), a speech balloon cut to its
// outline (PicFuki) and a status panel (PicPlay). Draws them from the
// student records, plays the speech animations and the idle animation, and
// turns clicks and hovering on them into the selection values.
class StudentDesks {
public:
    static constexpr int kCount = 6;

    // Creates the eighteen controls as children of the screen's root.
    explicit StudentDesks(ViewContext& context);

    // WriteStudent after the clamp: the panel in mode wkType ("", "登校",
    // "進路", "テスト"), then the balloon with Msg and the face. What was
    // shown goes into the student's record through state::KeepShown.
    void draw(int f, const std::string& wkType);
    // The desk, panel, face and balloon as the state has them, for a
    // resumed game: nobody speaks or moves, and the state stays exactly as
    // it was (no value is clamped, nothing is kept).
    void drawQuietly(int f);
    // The balloon with the student's Msg. A phrase not yet shown is spoken:
    // its voice plays, the face speaks it, and the phrase comes back with
    // the face the speech ended on, for the student's record.
    std::optional<state::SpokenPhrase> WriteFukidashi(int f, const state::Student& s);
    // The desk picture with `face` (the student's own, or a frame of an
    // animation) and, while his leg shakes, the raised leg.
    void WriteStudentFace(int f, const state::FaceParts& face, bool legRaised = false);
    // Plays the first n frames of the speech last built for student f (n is
    // held to the frames there are) and gives the frame it ends on; nothing
    // when no speech was built.
    std::optional<state::FaceParts> PlayFace(int f, int n);
    // One tick of the one-second idle animation.
    void animate();
    // The hand cursor on the eighteen controls while a student is chosen.
    // Ending a choice also takes the highlight off the panel last hovered.
    void setChoosing(bool on);

    // The student whose panel is lit under the pointer while one is chosen.
    std::optional<int> hovered() const { return hovered_; }
    // Marks one student's panel as the one a question is about (drawn as
    // under the pointer), or none; the panels concerned are redrawn.
    void mark(std::optional<int> f);

    platform::Control& desk(int i) { return desks_[i]; }
    platform::Control& balloon(int i) { return balloons_[i]; }
    platform::Control& panel(int i) { return panels_[i]; }

    // The balloon's text lines and their font size as last drawn (empty when
    // the text did not fit): what the player reads, for the tests.
    struct BalloonText {
        std::vector<std::string> lines;
        double fontSize = 0;
    };
    const BalloonText& balloonText(int f) const { return balloonTexts_[f]; }

private:
    // A desk or a panel: hands the mouse to the student's handlers.
    class Spot final : public platform::Control {
    public:
        void attach(StudentDesks& owner, int index);
        void onMouseDown(const platform::MouseEvent& e) override;
        void onMouseMove(const platform::MouseEvent& e) override;

    private:
        StudentDesks* owner_ = nullptr;
        int index_ = 0;
    };

    void drawPanel(int f, const state::Student& s, const std::string& wkType);
    void drawBalloon(int f, const std::string& text, const std::string& firstLine);
    // The face composed at 64x64 and laid stretched over the desk picture.
    void drawFace(int f, const state::FaceParts& face);
    void studentPressed(int i, int button);
    void studentHovered(int i);
    // The shared text renderer set to a font with no effects.
    UCFont& plainFont(const std::string& name, double size);
    // Shows the control's area now, also when it has just been hidden.
    void presentNow(platform::Control& control);

    ViewContext& context_;
    std::array<Spot, kCount> desks_;
    std::array<platform::Control, kCount> balloons_;
    std::array<Spot, kCount> panels_;
    std::array<BalloonText, kCount> balloonTexts_;
    platform::Surface faceWork_{64, 64};
    std::optional<int> hovered_;
    std::optional<int> marked_;
};

}  // namespace pelto::view
