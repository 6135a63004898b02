#pragma once

#include "platform/screen/Clipboard.h"

namespace pelto::platform {

// The desktop's clipboard through SDL; needs SDL's video, which the window
// that owns it has started.
class SdlClipboard final : public Clipboard {
public:
    std::string text() override;
    void setText(const std::string& text) override;
};

}  // namespace pelto::platform
