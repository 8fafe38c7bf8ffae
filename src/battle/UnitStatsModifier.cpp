/*
 * Answers stat queries with the matching sum from the stats controller, read on each call so
 * refreshed sums apply at once; a type without a state gives 0.
 */
#include "battle/UnitStatsModifier.h"

#include "battle/UnitStatsController.h"
#include "engine/di/Container.h"

namespace Game::Battle {

void UnitStatsModifier::Inject(Engine::DI::Container& container) {
    stats = container.TryResolve<UnitStatsController>();
}

float UnitStatsModifier::Modifier(Economy::UpgradeType type) const {
    const UpgradeState* state = stats == nullptr ? nullptr : stats->GetUpgradeState(type);
    return state == nullptr ? 0.0f : state->Modifier();
}

} // namespace Game::Battle
