#pragma once

#include "balance/EntityType.h"

#include <vector>

namespace Game::Battle {

/// How a simulated battle ended.
struct BattleOutcome {
    enum class Winner { Units, Enemies, TimeLimit };

    struct Survivor {
        Balance::EntityType type = Balance::EntityType::Unknown;
        int level = 1;
        float hitPoints = 0.0f;
    };

    Winner winner = Winner::TimeLimit;
    float seconds = 0.0f; ///< Game time from the start of the run to its end.
    std::vector<Survivor> units;
    std::vector<Survivor> enemies;
};

} // namespace Game::Battle
