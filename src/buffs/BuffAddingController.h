#pragma once

#include "balance/BalanceContainer.h"
#include "buffs/EntityBuffType.h"

namespace Engine {
class GameObject;
namespace DI {
class Container;
}
} // namespace Engine

namespace Game::Buffs {

/// Gives a unit the buff of its board cell: looks the kind up in the buff table and hands the row to the
/// unit's buff holder, adding a holder when the unit has none.
class BuffAddingController {
public:
    explicit BuffAddingController(const Balance::BalanceContainer& balance) : balance(&balance) {}
    /// Takes the balance container from the scope.
    explicit BuffAddingController(Engine::DI::Container& container);

    /// False when there is no buff table, no row of that kind, or the kind is already held.
    bool TryAddBuffToEntityObject(Engine::GameObject& unit, EntityBuffType buffType) const;

private:
    const Balance::BalanceContainer* balance;
};

} // namespace Game::Buffs
