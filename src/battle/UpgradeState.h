#pragma once

#include "economy/UpgradeType.h"

namespace Game::Battle {

/// The summed percentage of one line of global upgrades.
class UpgradeState {
public:
    UpgradeState(Economy::UpgradeType type, float upgradeValue) : type(type), modifier(upgradeValue) {}

    Economy::UpgradeType Type() const { return type; }
    float Modifier() const { return modifier; }
    void RefreshModifier(float newModifier) { modifier = newModifier; }

private:
    Economy::UpgradeType type;
    float modifier = 1.0f;
};

} // namespace Game::Battle
