#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "location/battlescreen/EventSubscriptions.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine::DI {
class Container;
}
namespace Game::Battle {
class BattleEntityController;
class DamageController;
class BattleEntity;
} // namespace Game::Battle
namespace Game::Merge {
class IMergeShopController;
}

namespace Game::Location::BattleScreen {

class EntityInfoBar;

/// Keeps one info bar over every listed battle entity, created under this object from
/// `entityInfoBarPrefab` when the entity is listed and destroyed when it is unlisted, and hands the
/// damage controller's hit-point changes and dodges, and the shop's arrivals and departures, to the bar
/// of the entity concerned.
class EntityInfoBarsOverlayHolder : public Engine::Component {
public:
    static constexpr float IndicatorDuration = 0.5f;

    using InfoBarEntry = std::pair<Engine::Ref<Battle::BattleEntity>, Engine::Ref<EntityInfoBar>>;

    Engine::Template entityInfoBarPrefab;
    /// In the order the entities were listed.
    std::vector<InfoBarEntry> infoBars;

    ~EntityInfoBarsOverlayHolder() override;

    void Inject(Engine::DI::Container& container) override;

    /// The bar of `entity`, or nullptr.
    EntityInfoBar* FindBar(const Battle::BattleEntity* entity) const;

protected:
    void OnDestroy() override;

private:
    using EntityValuePtr = std::shared_ptr<Reactive::ReactiveValue<Engine::Ref<Battle::BattleEntity>>>;

    void OnEntityAdded(const EntityValuePtr& value);
    void OnEntityRemoved(const EntityValuePtr& value);
    void OnHitPointsChanged(const Engine::Ref<Battle::BattleEntity>& entity, const int& value,
                            const bool& isCrit);
    void OnDodge(const Engine::Ref<Battle::BattleEntity>& entity);
    void OnUnitEnterToShop(Battle::BattleEntity* const& entity);
    void OnUnitLeaveFromShop(Battle::BattleEntity* const& entity);
    void AddBar(const Engine::Ref<Battle::BattleEntity>& entity);

    Engine::DI::Container* container = nullptr;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
