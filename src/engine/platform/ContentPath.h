#pragma once

#include <filesystem>

namespace Engine {

/// Where the designer data shipped with the game (content/) is read from:
/// `$TILEWARDEN_CONTENT_DIR` when set, else a content/ folder next to the executable, else the source tree's
/// content/ folder the build was made from. An explicit override (command line, tests) wins over all three.
class ContentPath {
public:
    static std::filesystem::path Root();
    static std::filesystem::path Get(const std::filesystem::path& relative) { return Root() / relative; }
    static void SetOverride(const std::filesystem::path& root);
    static void ClearOverride();
};

} // namespace Engine
