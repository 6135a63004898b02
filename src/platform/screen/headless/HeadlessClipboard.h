#pragma once

#include "platform/screen/Clipboard.h"

#include <string>

namespace pelto::platform {

// The clipboard of tests and tools: a text a test puts there for a paste
// and reads back after a copy.
class HeadlessClipboard final : public Clipboard {
public:
    std::string text() override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace pelto::platform
