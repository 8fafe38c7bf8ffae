#pragma once

#include "replay/ContentDigest.h"
#include "replay/Recording.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Replay {

/// Whether a recording can replay the same in this game: the same game and version, and the same content
/// files. A replay is only exact with both; it may still be run anyway (--force).
class ReplayCompatibility {
public:
    /// At most this many changed parts are named; the rest are counted.
    static constexpr std::size_t MaxNamedDifferences = 6;

    /// One sentence per reason the recording may not replay the same; empty when it will.
    static std::vector<std::string> Problems(const Recording& recording, std::string_view version,
                                             const ContentDigest& content);
};

} // namespace Game::Replay
