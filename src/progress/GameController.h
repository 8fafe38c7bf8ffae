#pragma once

#include "engine/core/Component.h"

namespace Game::Progress {

/// Holds what outlives one battle for the whole process: the stars gained in the last battle, which the
/// menu's star counter animates up to and then resets.
class GameController : public Engine::Component {
public:
    static inline int RewardsDuringThisBattle = 0;
};

} // namespace Game::Progress
