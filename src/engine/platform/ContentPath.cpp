/*
 * Settles the content folder afresh at each call by taking the first source that applies, so a
 * changed override or environment variable counts from the next call on.
 */
#include "engine/platform/ContentPath.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace Engine {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> value;
    return value;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

} // namespace

std::filesystem::path ContentPath::Root() {
    if (Override()) {
        return *Override();
    }
    if (const char* env = std::getenv("TILEWARDEN_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    const auto besideExe = ExecutableFolder() / "content";
    // When the executable's link cannot be read, its folder is empty and besideExe is just the
    // relative path "content", which would be looked up in the working directory; the empty check
    // keeps that from matching.
    if (!ExecutableFolder().empty() && std::filesystem::is_directory(besideExe, ec)) {
        return besideExe;
    }
    return TW_SOURCE_CONTENT_DIR;
}

void ContentPath::SetOverride(const std::filesystem::path& root) {
    Override() = root;
}
void ContentPath::ClearOverride() {
    Override().reset();
}

} // namespace Engine
