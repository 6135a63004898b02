#include "widgets/TextBox.h"

#include "platform/screen/Screen.h"

namespace pelto::widgets {

void SelectAllText(platform::Screen& screen, GridTextEdit* box) {
    if (box == nullptr) box = dynamic_cast<GridTextEdit*>(screen.focused());
    if (box == nullptr) return;
    box->setFocus();
    box->selectAll();
}

}  // namespace pelto::widgets
