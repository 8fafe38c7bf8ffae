#include "buffs/BuffAddingController.h"

#include "buffs/BuffsInfo.h"
#include "buffs/EntityBuffViewController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace Game::Buffs::Controller {

BuffAddingController::BuffAddingController(Engine::DI::Container& container)
    : balance(&container.Resolve<::Core::Balance::BalanceContainer>()) {}

bool BuffAddingController::TryAddBuffToEntityObject(Engine::GameObject& unit,
                                                    Data::EntityBuffType buffType) const {
    const auto* table = balance->Get<Balance::BuffsInfo>();
    if (table == nullptr) {
        return false;
    }
    for (const Data::BuffValueInfo& buff : table->Buffs()) {
        if (buff.Type() != buffType) {
            continue;
        }
        auto* holder = unit.GetComponent<ViewController::EntityBuffViewController>();
        if (holder == nullptr) {
            holder = &unit.AddComponent<ViewController::EntityBuffViewController>();
        }
        return holder->AddBuff(buff);
    }
    return false;
}

} // namespace Game::Buffs::Controller
