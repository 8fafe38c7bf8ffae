#pragma once

#include "engine/platform/IClipboardBackend.h"

namespace Engine {

/// A clipboard private to the process, for runs without a desktop.
class MemoryClipboardBackend final : public IClipboardBackend {
public:
    std::string GetText() override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

} // namespace Engine
