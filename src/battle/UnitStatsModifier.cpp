#include "battle/UnitStatsModifier.h"

#include "battle/UnitStatsController.h"
#include "engine/di/Container.h"

namespace Game::Battle::ViewController {

void UnitStatsModifier::Inject(Engine::DI::Container& container) {
    stats = container.TryResolve<Controller::UnitStatsController>();
}

float UnitStatsModifier::Modifier(Data::UpgradeType type) const {
    const Data::UpgradeState* state = stats == nullptr ? nullptr : stats->GetUpgradeState(type);
    return state == nullptr ? 0.0f : state->Modifier();
}

} // namespace Game::Battle::ViewController
