#pragma once

#include "state/ClassList.h"
#include "platform/screen/Control.h"
#include "view/ChoicePopup.h"
#include "view/ViewContext.h"
#include "widgets/UCProp.h"

#include <functional>
#include <string>
#include <vector>

namespace pelto::view {

// The start screen's class list: one locked row per class file of the class
// folder, the question "どうする" ("開始", "編集") beside the mouse when a
// row is clicked, and the checks before a class is started or edited. A class
// file the loader rejected keeps its row, its name in red, and cannot be
// started or edited: the player is told why in the message scroller. The
// last column shows the class's best recorded game, its score above its
// level in small text, or 「記録なし」.
class ClassListPanel : public platform::Control {
public:
    // Name, days, the six students and the best game. The best game's two
    // lines at 12 pixels ("12345点" over "レベル17") need 51 pixels; the
    // students share the rest, 87 pixels each in the 757 of the list and 83,
    // still four characters of a name, beside the scroll bar of a long list.
    static constexpr const char* kWidths = "134K|44K|100|100|100|100|100|100|56K";
    static constexpr const char* kBackColors =
        "&H303030/&H306060/&H303030/&H303030/&H303030/&H303030/&H303030/&H303030/&H303030";
    static constexpr const char* kForeColors =
        "&HEEFFEE/&HAABBBB/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&H99DDFF";
    static constexpr int kBestColumn = 8;
    static constexpr int kBestPixels = 12;
    // The name of a class that cannot be played (#FF4040).
    static constexpr const char* kBrokenNameColor = "&H4040FF";
    // 「記録なし」 of a class never finished (#808080).
    static constexpr const char* kNoRecordColor = "&H808080";

    explicit ClassListPanel(ViewContext& context);

    // The message scroller of the start screen.
    std::function<void(const std::string&)> ShowMessage;
    // Whether the start menu's "編　　集" may be used (only from row 8 on).
    std::function<void(bool)> EditEnabled;
    // A playable class was chosen to start or to edit; state::SelectedClass()
    // names it.
    std::function<void()> StartClass;
    std::function<void()> EditClass;

    // Places the panel; the grid fills it less 8 pixels on every side.
    void place(const platform::Rect& bounds);
    // Reads every class file into the list (the game state keeps the last).
    void LoadClass();
    // Shows the classes as they were read, one row each with its best game
    // from the play history (read once for the whole list), and the panel.
    void showClasses(const std::vector<state::ClassListEntry>& classes);
    // The start menu's "開　　始" and "編　　集" and the context menu's entries.
    void requestStart();
    void requestEdit();

    widgets::UCProp& grid() { return grid_; }
    ChoicePopup& menu() { return menu_; }

private:
    void rowSelected(int button, int row);
    // True when a row is selected and its class can be played; a broken
    // class tells the player why in the message scroller.
    bool selectedPlayable();

    widgets::UCProp grid_;
    ChoicePopup menu_;
};

}  // namespace pelto::view
