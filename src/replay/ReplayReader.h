#pragma once

#include "replay/Recording.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Game::Replay {

/// Reads replay files. A file cut short after its start (a killed run) reads up to its last whole chunk
/// and says so in `cutShort`; everything else that is wrong throws ReplayFileError with a sentence naming
/// the file: not a replay, a newer format, a damaged chunk, a file that ends before the recording starts.
class ReplayReader {
public:
    static Recording Read(const std::filesystem::path& file);
    /// `name` is how messages call the file.
    static Recording Parse(std::string_view bytes, const std::string& name);
};

} // namespace Game::Replay
