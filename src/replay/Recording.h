#pragma once

#include "replay/ContentDigest.h"
#include "replay/RecordedEvent.h"
#include "replay/RecordsDigest.h"
#include "replay/ReplayHeader.h"
#include "replay/SavedFiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Replay {

/// How a recording ended: the number of frames it holds, why it ended, and the state of the records at
/// the end (absent when the run failed and its records could not be trusted).
struct ReplayEnd {
    std::uint64_t frames = 0;
    std::string reason;
    std::optional<RecordsDigest> records;
};

/// A whole recording as read from a file.
struct Recording {
    ReplayHeader header;
    ContentDigest content;
    std::vector<SavedFile> saves;
    std::vector<float> frameSeconds;   ///< The time of every frame, frame 1 first.
    std::vector<RecordedEvent> events; ///< In frame order, and in their order within a frame.
    std::optional<ReplayEnd> end;      ///< Absent when the recording run was killed before its end.
    std::string cutShort;              ///< Why the file stopped early (absent end); empty otherwise.

    std::uint64_t Frames() const { return frameSeconds.size(); }
};

} // namespace Game::Replay
