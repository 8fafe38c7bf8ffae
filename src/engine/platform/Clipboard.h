#pragma once

#include "engine/platform/IClipboardBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The text clipboard. Starts with an in-memory backend; the window installs the desktop's one while it is
/// open. Main thread only.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);

    /// Installs `backend`; nullptr goes back to a fresh in-memory clipboard.
    static void SetBackend(std::unique_ptr<IClipboardBackend> backend);
};

} // namespace Engine
