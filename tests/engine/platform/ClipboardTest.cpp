/*
 * Checks that copied text stays in memory until a backend is installed, and that the backend then
 * answers instead.
 */
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>
#include <memory>

using Engine::Clipboard;

namespace {

class RecordingBackend final : public Engine::IClipboardBackend {
public:
    // The string belongs to the test and must outlive the backend, which only writes through the
    // pointer.
    explicit RecordingBackend(std::string* last) : last_(last) {}
    std::string GetText() override { return "from desktop"; }
    void SetText(std::string_view text) override { *last_ = text; }

private:
    std::string* last_;
};

} // namespace

TEST(Clipboard, KeepsTextInMemoryByDefault) {
    Clipboard::SetBackend(nullptr);
    EXPECT_EQ(Clipboard::GetText(), "");

    Clipboard::SetText("log line\nstack");

    EXPECT_EQ(Clipboard::GetText(), "log line\nstack");
}

TEST(Clipboard, InstalledBackendServesUntilRemoved) {
    std::string last;
    Clipboard::SetText("before");
    Clipboard::SetBackend(std::make_unique<RecordingBackend>(&last));

    Clipboard::SetText("copied");
    EXPECT_EQ(last, "copied");
    EXPECT_EQ(Clipboard::GetText(), "from desktop");

    Clipboard::SetBackend(nullptr);
    // Neither "before" nor "copied" comes back: removing the backend leaves the memory empty.
    EXPECT_EQ(Clipboard::GetText(), "");
}
