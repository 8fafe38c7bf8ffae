#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Game::Replay {

/// A fresh private folder under the system's temporary folder, removed with everything in it when the
/// object ends: the data folder of a replay, so that it never touches the player's saves.
class TemporaryFolder {
public:
    /// Makes "<prefix>XXXXXX" in the temporary folder; nothing, with `error` set, when it cannot.
    static std::optional<TemporaryFolder> Make(const std::string& prefix, std::string& error);

    TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

} // namespace Game::Replay
