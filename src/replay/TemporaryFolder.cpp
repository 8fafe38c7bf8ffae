/*
 * Creates a uniquely named folder and ties its removal to the object's lifetime.
 */
#include "replay/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <system_error>

namespace Game::Replay {

std::optional<TemporaryFolder> TemporaryFolder::Make(const std::string& prefix, std::string& error) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = fmt::format("no temporary folder for the replay: {0}", ec.message());
        return std::nullopt;
    }
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = fmt::format("cannot make a temporary folder for the replay in '{0}': {1}", base.string(),
                            std::strerror(errno));
        return std::nullopt;
    }
    return TemporaryFolder(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    // A moved-from object has an empty path and removes nothing.
    if (!path_.empty()) {
        // The error code overload reports a failed removal without throwing a filesystem error out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

} // namespace Game::Replay
