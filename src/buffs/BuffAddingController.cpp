/*
 * Turns a buff kind into a held buff: the first table row of that kind goes to the unit's holder,
 * which may still refuse it as a duplicate.
 */
#include "buffs/BuffAddingController.h"

#include "buffs/BuffsInfo.h"
#include "buffs/EntityBuffViewController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace Game::Buffs {

BuffAddingController::BuffAddingController(Engine::DI::Container& container)
    : balance(&container.Resolve<Balance::BalanceContainer>()) {}

bool BuffAddingController::TryAddBuffToEntityObject(Engine::GameObject& unit, EntityBuffType buffType) const {
    const auto* table = balance->Get<BuffsInfo>();
    if (table == nullptr) {
        return false;
    }
    // Iterate by reference: the holder stores the row's address, so a copy would leave it
    // dangling.
    for (const BuffValueInfo& buff : table->Buffs()) {
        if (buff.Type() != buffType) {
            continue;
        }
        auto* holder = unit.GetComponent<EntityBuffViewController>();
        if (holder == nullptr) {
            holder = &unit.AddComponent<EntityBuffViewController>();
        }
        return holder->AddBuff(buff);
    }
    return false;
}

} // namespace Game::Buffs
