#pragma once

#include <string>

namespace pelto::platform {

// The desktop's clipboard, for text: what a text box copies and cuts goes
// there, and a paste takes what any program put there. UTF-8 both ways.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The text on the clipboard, "" when there is none.
    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace pelto::platform
