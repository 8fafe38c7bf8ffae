#pragma once

#include "economy/UpgradeType.h"

namespace Game::Battle::Data {

/// The summed percentage of one line of global upgrades.
class UpgradeState {
public:
    UpgradeState(UpgradeType type, float upgradeValue) : type(type), modifier(upgradeValue) {}

    UpgradeType Type() const { return type; }
    float Modifier() const { return modifier; }
    void RefreshModifier(float newModifier) { modifier = newModifier; }

private:
    UpgradeType type;
    float modifier = 1.0f;
};

} // namespace Game::Battle::Data
