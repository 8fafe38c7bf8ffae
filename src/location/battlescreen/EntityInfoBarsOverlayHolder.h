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
namespace Game::Battle::Controller {
class BattleEntityController;
class DamageController;
} // namespace Game::Battle::Controller
namespace Game::Merge::Controller {
class IMergeShopController;
}

namespace Game::Battle::ViewController {

class BattleEntity;
class EntityInfoBar;

/// Keeps one info bar over every listed battle entity, created under this object from
/// `entityInfoBarPrefab` when the entity is listed and destroyed when it is unlisted, and hands the
/// damage controller's hit-point changes and dodges, and the shop's arrivals and departures, to the bar
/// of the entity concerned.
class EntityInfoBarsOverlayHolder : public Engine::Component {
public:
    static constexpr float IndicatorDuration = 0.5f;

    using InfoBarEntry = std::pair<Engine::Ref<BattleEntity>, Engine::Ref<EntityInfoBar>>;

    Engine::Template entityInfoBarPrefab;
    /// In the order the entities were listed.
    std::vector<InfoBarEntry> infoBars;

    ~EntityInfoBarsOverlayHolder() override;

    void Inject(Engine::DI::Container& container) override;

    /// The bar of `entity`, or nullptr.
    EntityInfoBar* FindBar(const BattleEntity* entity) const;

protected:
    void OnDestroy() override;

private:
    using EntityValuePtr =
        std::shared_ptr<Vantorix::Helpers::Reactive::ReactiveValue<Engine::Ref<BattleEntity>>>;

    void OnEntityAdded(const EntityValuePtr& value);
    void OnEntityRemoved(const EntityValuePtr& value);
    void OnHitPointsChanged(const Engine::Ref<BattleEntity>& entity, const int& value, const bool& isCrit);
    void OnDodge(const Engine::Ref<BattleEntity>& entity);
    void OnUnitEnterToShop(BattleEntity* const& entity);
    void OnUnitLeaveFromShop(BattleEntity* const& entity);
    void AddBar(const Engine::Ref<BattleEntity>& entity);

    Engine::DI::Container* container = nullptr;
    EventSubscriptions subscriptions;
};

} // namespace Game::Battle::ViewController
