#include "widgets/TextBox.h"

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

namespace Key = platform::Key;

TEST(TextBoxTest, ControlVPastesOneLineUpToTheLimit) {
    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::Screen screen{window, window};
    TextBox box;
    screen.root().addChild(box);
    box.setBounds(platform::rectAt(10, 10, 200, 24));
    box.setMaxLength(6);
    std::vector<std::string> changes;
    box.Change = [&] { changes.push_back(box.text()); };

    window.click(20, 20);  // selects all: the paste replaces the text
    window.setClipboard("ひまわり組\r\nです");
    window.keyDown('V');  // an ordinary key without Control
    window.keyDown(Key::Control);
    window.keyDown('V');
    window.keyUp(Key::Control);
    window.keyDown('V');
    screen.pump();
    EXPECT_EQ(box.text(), "ひまわり組で");
    EXPECT_EQ(changes, std::vector<std::string>{"ひまわり組で"});
}

}  // namespace
}  // namespace pelto::widgets
