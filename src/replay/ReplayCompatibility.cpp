/*
 * Compares a recording's game, version and content digest with the current ones and words each
 * mismatch as a clause for a message. At most two come back: one about the game or its version,
 * and one about the content.
 */
#include "replay/ReplayCompatibility.h"

#include <fmt/format.h>

namespace Game::Replay {

std::vector<std::string> ReplayCompatibility::Problems(const Recording& recording, std::string_view version,
                                                       const ContentDigest& content) {
    std::vector<std::string> problems;
    const ReplayHeader& header = recording.header;
    // Versions are compared only when the game is the same; for another game that alone is
    // reported.
    if (header.game != ReplayHeader::GameName) {
        problems.push_back(fmt::format("it was recorded by another game ('{0}')", header.game));
    } else if (header.version != version) {
        problems.push_back(fmt::format("it was recorded by Tilewarden {0}; this is Tilewarden {1}",
                                       header.version, version));
    }
    if (!content.Matches(recording.content)) {
        const std::vector<std::string> differences = content.DifferencesFrom(recording.content);
        std::string list;
        for (std::size_t i = 0; i < differences.size() && i < MaxNamedDifferences; ++i) {
            list += (i == 0 ? "" : ", ") + differences[i];
        }
        // With eight differences, six are named and the list ends in " and 2 more".
        if (differences.size() > MaxNamedDifferences) {
            list += fmt::format(" and {0} more", differences.size() - MaxNamedDifferences);
        }
        // The digests can fail to match without a named difference; the message then leaves out
        // the list.
        problems.push_back(differences.empty() ? std::string("it was recorded with other content files")
                                               : "it was recorded with other content files: " + list);
    }
    return problems;
}

} // namespace Game::Replay
