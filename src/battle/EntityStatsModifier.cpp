/*
 * Turns a percentage read through a member pointer into a multiplier for a stat.
 */
#include "battle/EntityStatsModifier.h"

#include <algorithm>

namespace Game::Battle {

float EntityStatsModifier::GrowthFactor(const EntityStatsModifier* modifier, Getter getter) {
    if (modifier == nullptr) {
        return 1.0f;
    }
    return 1.0f + (modifier->*getter)() / 100.0f;
}

float EntityStatsModifier::ShrinkFactor(const EntityStatsModifier* modifier, Getter getter) {
    if (modifier == nullptr) {
        return 1.0f;
    }
    // 20 gives 0.8, while 150 is capped and gives 0, never a negative factor.
    const float x = (modifier->*getter)() / 100.0f;
    return x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
}

} // namespace Game::Battle
