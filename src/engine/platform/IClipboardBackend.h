#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Where Clipboard keeps its text: memory in headless runs, the desktop's clipboard when a window is open.
class IClipboardBackend {
public:
    virtual ~IClipboardBackend() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
};

} // namespace Engine
