#pragma once

#include <stdexcept>
#include <string>

namespace Game::Replay {

/// A replay file that cannot be read: not a replay, damaged, cut short before its start, or of a newer
/// format. The message is a whole sentence for the user, naming the file.
class ReplayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Game::Replay
