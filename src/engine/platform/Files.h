#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Small file helpers shared by the subsystems. Errors come back as a text naming the file and the reason;
/// nothing here throws or logs.
namespace Engine::Files {

/// The whole file as text (bytes as they are). On failure returns nothing and sets `error`.
std::optional<std::string> ReadAllText(const std::filesystem::path& file, std::string& error);

/// The whole file as bytes. On failure returns nothing and sets `error`.
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file, std::string& error);

/// Replaces `file` with `data` so that a crash at any moment leaves either the old or the new content:
/// writes a temporary file next to it, syncs it, renames it over `file` and syncs the folder. The folder
/// must exist. Returns the error text on failure (the temporary file is removed then).
std::optional<std::string> WriteAtomic(const std::filesystem::path& file, std::string_view data);
std::optional<std::string> WriteAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> data);

/// The regular files directly inside `folder` (no sub-folders), sorted by name; only those whose name ends
/// with `suffix` when one is given (".slot"). A missing or unreadable folder gives an empty list and, when
/// `error` is given, the reason.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view suffix = {}, std::string* error = nullptr);

/// `base / relative`.
inline std::filesystem::path Join(const std::filesystem::path& base, const std::filesystem::path& relative) {
    return base / relative;
}

/// `base / relative` when `relative` stays inside `base` (not absolute, no ".." that climbs out, not
/// empty); nothing otherwise. For names that come from outside (a folder name typed by a player).
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base,
                                                const std::filesystem::path& relative);

} // namespace Engine::Files
