/*
 * Creates a copy of the configured effect template through the injected container and starts it at
 * this object's transform; without a template name, container or SpellEffect component, nothing
 * plays.
 */
#include "merge/MergeCellsTileView.h"

#include "battle/SpellEffect.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace Game::Merge {

void Merge::MergeCellsTileView::ShowBuildCellsEffect() {
    if (buildCellsEffect.empty() || container == nullptr) {
        return;
    }
    Engine::GameObject* copy = container->Instantiate(buildCellsEffect);
    auto* effect = copy == nullptr ? nullptr : copy->GetComponent<Battle::SpellEffect>();
    if (effect != nullptr) {
        effect->MakeSpellEffect(transform());
    }
}

} // namespace Game::Merge
