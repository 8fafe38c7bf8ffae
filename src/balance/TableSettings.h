#pragma once

#include "balance/ContentProblem.h"
#include "balance/RemoteData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Game::Balance {

/// How one shipped table is set up: its shipped file, its download address, timeout and fetch behaviour.
struct TableSetting {
    std::string table; ///< the table type's name, "BattleEntitiesInfo"
    std::string file;  ///< relative to the content folder, "balance/entities.tsv"
    std::string dataUrl;
    std::string debugDataUrl; ///< Fetched instead of dataUrl in development builds (tables that have one).
    int timeout = RemoteData::DefaultTimeout;
    RemoteData::FetchBehaviour fetchBehaviour = RemoteData::FetchBehaviour::Manual;

    /// Copies the addresses, timeout and fetch behaviour onto the asset.
    void ApplyTo(RemoteData& data) const;

    /// Sets `data` up and fills it from its shipped file under `contentRoot`. A file that cannot be read or
    /// parsed is reported (the table starts empty), as is every row the table cannot use. Returns the
    /// file's text, nothing when it could not be read.
    std::optional<std::string> LoadInto(RemoteData& data, const std::filesystem::path& contentRoot,
                                        ContentProblems& problems) const;
};

/// Reads the table settings file (content/settings/tables.json): {"tables": [{"table", "file", "dataUrl",
/// "debugDataUrl", "timeout", "fetchBehaviour"}, ...]}. Entries that cannot be used are reported and left
/// out; a timeout outside 1 to 60 is reported and clamped; an unknown fetch behaviour is reported and read as
/// Manual.
std::vector<TableSetting> ReadTableSettings(const std::filesystem::path& file, const std::string& displayName,
                                            ContentProblems& problems);

} // namespace Game::Balance
