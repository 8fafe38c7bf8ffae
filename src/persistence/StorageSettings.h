#pragma once

#include "persistence/SecurityBehaviour.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Game::Persistence {

/// The storage's designer-set values, read from content/settings/storage.json:
///
///     { "version": 0, "securityKey": "<secret text>", "security": "Release" }
///
/// `security` is a member name of SecurityBehaviour or its integer value. The key is a secret: it is
/// never logged, and the text form of these settings leaves it out.
struct StorageSettings {
    static constexpr const char* ClassName = "StorageSettings";
    static constexpr const char* DefaultFile = "settings/storage.json";

    int version = 0;
    std::string securityKey;
    SecurityBehaviour security = SecurityBehaviour::Never;

    /// Reads the settings file. A missing or malformed file is reported and gives the defaults (version 0,
    /// plain form); a bad member is reported and keeps its default. Asking for the secure form without a key
    /// is reported and gives the plain form. The game itself does not start on such a file (TryLoad): with
    /// the wrong key it could not read the saves of the secure form, and its next saves would replace them.
    /// Messages never quote the file's text, which holds the key.
    static StorageSettings Load(const std::filesystem::path& file);
    /// The settings of `file`; nothing, with every problem added to `problems` (nothing is logged), when it
    /// is missing or malformed.
    static std::optional<StorageSettings> TryLoad(const std::filesystem::path& file,
                                                  std::vector<std::string>& problems);
    /// Load of the shipped content file.
    static StorageSettings LoadDefault();

    /// Parses the text of a settings file; `origin` names it in messages.
    static StorageSettings Parse(const std::string& text, const std::string& origin);
};

} // namespace Game::Persistence
