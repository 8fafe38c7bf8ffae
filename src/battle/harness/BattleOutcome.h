#pragma once

#include "balance/EntityType.h"

#include <vector>

namespace Game::Battle::Harness {

/// How a simulated battle ended.
struct BattleOutcome {
    enum class Winner { Units, Enemies, TimeLimit };

    struct Survivor {
        ::Core::Balance::EntityType type = ::Core::Balance::EntityType::Unknown;
        int level = 1;
        float hitPoints = 0.0f;
    };

    Winner winner = Winner::TimeLimit;
    float seconds = 0.0f; ///< Game time from the start of the run to its end.
    std::vector<Survivor> units;
    std::vector<Survivor> enemies;
};

} // namespace Game::Battle::Harness
