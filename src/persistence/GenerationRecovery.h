#pragma once

#include "persistence/CommitMarker.h"
#include "persistence/SlotCopies.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game::Persistence {

/// Decides, at a start, which file of every record is loaded, so that the records loaded belong to one
/// save generation. Pure: it looks only at the copies found and the commit marker.
///
/// - No marker (a folder of an older version, or one whose marker was removed): each record's target when
///   usable, else its backup, else its defaults. Buffers are never read.
/// - A marker whose records are all found (target, committed buffer or backup holding the digest it
///   names): that generation. A committed buffer is rolled forward.
/// - Otherwise the generation before, when all its versions are found: the whole save rolls back one pass.
/// - Otherwise each record's newest version found, with a warning that records may not agree.
/// - A marker that does not describe the folder (a usable target holding a version it names as neither
///   current nor previous, a record it names that has no file at all, a record it does not know): the folder
///   was changed by something else (a restored snapshot, a copy); the marker is ignored as if absent.
class GenerationRecovery {
public:
    enum class Cut {
        Files,    ///< no marker to go by
        Latest,   ///< the generation of the marker
        Previous, ///< the generation before it
        Mixed,    ///< no whole generation was found
    };

    struct Plan {
        Cut cut = Cut::Files;
        /// Per record file name: the file to load; nothing for the record's defaults.
        std::map<std::string, std::optional<SlotFileIntent>> chosen;
        /// Set when a marker was present but does not describe the folder.
        bool markerIgnored = false;
        /// What the player's save lost or why the marker was not used, for the log (warnings).
        std::vector<std::string> warnings;
    };

    static Plan Decide(const CommitMarker* marker, const std::map<std::string, SlotCopies>& copies);

private:
    static Plan FromFiles(const std::map<std::string, SlotCopies>& copies);
    /// A copy of every record with the version `versions` names; false when one is missing.
    static bool TryCut(const CommitMarker::Versions& versions,
                       const std::map<std::string, SlotCopies>& copies,
                       std::map<std::string, std::optional<SlotFileIntent>>& chosen);
    /// Why the marker does not describe the folder; empty when it does.
    static std::string Foreign(const CommitMarker& marker, const std::map<std::string, SlotCopies>& copies);
};

} // namespace Game::Persistence
