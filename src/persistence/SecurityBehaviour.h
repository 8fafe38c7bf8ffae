#pragma once

namespace Game::Persistence {

/// When records are written in the secure form (flags). Only the Release bit is consulted.
enum class SecurityBehaviour : int { Never = 0, Release = 1, Debug = 2, Editor = 4, Always = 7 };

inline bool HasReleaseBit(SecurityBehaviour security) {
    return (static_cast<int>(security) & static_cast<int>(SecurityBehaviour::Release)) != 0;
}

} // namespace Game::Persistence
