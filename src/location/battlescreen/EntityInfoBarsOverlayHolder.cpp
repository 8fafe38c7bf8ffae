/*
 * Ties the lifetime of the info bars to the battle's entity list and routes battle events to them.
 * Inject subscribes to the damage controller, the entity list and, when there is one, the merge
 * shop, then feeds the entities already listed through the same handler that later additions use.
 * The shared state is infoBars: the add and remove handlers change it, and the event handlers
 * search it for the bar to update. A stored handle can be empty by the time it is read, so a bar
 * is checked before it is used.
 */
#include "location/battlescreen/EntityInfoBarsOverlayHolder.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/EntityShape.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "location/battlescreen/EntityInfoBar.h"
#include "logging/Log.h"
#include "merge/IMergeShopController.h"

#include <algorithm>

namespace Game::Location::BattleScreen {

using Logging::Log;
using Logging::LogTag;

EntityInfoBarsOverlayHolder::~EntityInfoBarsOverlayHolder() {
    subscriptions.Clear();
}

// Can run again on the same object: the old listeners go first, so one event is not handled twice,
// and AddBar turns away entities that already have a bar.
void EntityInfoBarsOverlayHolder::Inject(Engine::DI::Container& scope) {
    subscriptions.Clear();
    container = &scope;
    auto& damage = scope.Resolve<Battle::DamageController>();
    auto& entities = scope.Resolve<Battle::BattleEntityController>();
    subscriptions.Add(damage.OnUnitHitPointsChangedEvent(),
                      {this, &EntityInfoBarsOverlayHolder::OnHitPointsChanged});
    subscriptions.Add(damage.OnUnitDodgeEvent(), {this, &EntityInfoBarsOverlayHolder::OnDodge});
    subscriptions.Add(entities.Entities().OnItemAdded, {this, &EntityInfoBarsOverlayHolder::OnEntityAdded});
    subscriptions.Add(entities.Entities().OnItemRemoved,
                      {this, &EntityInfoBarsOverlayHolder::OnEntityRemoved});
    // The shop is optional. In a scope without one the bars still show hit points and dodges, but
    // nothing here calls ShowShape or HideShape.
    if (auto* shop = scope.TryResolve<Merge::IMergeShopController>()) {
        subscriptions.Add(shop->OnUnitEnterToShopEvent(),
                          {this, &EntityInfoBarsOverlayHolder::OnUnitEnterToShop});
        subscriptions.Add(shop->OnUnitLeaveFromShopEvent(),
                          {this, &EntityInfoBarsOverlayHolder::OnUnitLeaveFromShop});
    }
    // Entities listed before the holder existed get their bars too.
    for (const EntityValuePtr& value : entities.Entities()) {
        OnEntityAdded(value);
    }
}

EntityInfoBar* EntityInfoBarsOverlayHolder::FindBar(const Battle::BattleEntity* entity) const {
    for (const InfoBarEntry& entry : infoBars) {
        // The null check keeps a null query from matching an entry whose entity handle has become
        // empty.
        if (entity != nullptr && entry.first.Get() == entity) {
            return entry.second.Get();
        }
    }
    return nullptr;
}

void EntityInfoBarsOverlayHolder::OnDestroy() {
    subscriptions.Clear();
}

void EntityInfoBarsOverlayHolder::OnEntityAdded(const EntityValuePtr& value) {
    // A list item is a shared reactive value around a handle, so the pointer and the handle are
    // tested in turn. The handle is read once; later changes of the value are not followed.
    if (value && value->Value()) {
        AddBar(value->Value());
    }
}

void EntityInfoBarsOverlayHolder::AddBar(const Engine::Ref<Battle::BattleEntity>& entity) {
    // The container is null until Inject has run, and an entity whose bar is still there does not
    // get a second one.
    if (container == nullptr || FindBar(entity.Get()) != nullptr) {
        return;
    }
    Engine::GameObject* copy = container->Instantiate(entityInfoBarPrefab, Engine::Vector3{},
                                                      Engine::Quaternion::Identity(), &transform());
    EntityInfoBar* bar = copy == nullptr ? nullptr : copy->GetComponent<EntityInfoBar>();
    // By now the copy already hangs under this object, so a prefab without the component has its
    // copy destroyed. No entry is stored either, and later events for that entity find nothing to
    // update.
    if (bar == nullptr) {
        Log::TraceError(LogTag::UI, this, "Entity info bar prefab has no EntityInfoBar.");
        if (copy != nullptr) {
            Engine::Destroy(copy);
        }
        return;
    }
    // Init comes before the entry is stored, so the event handlers do not meet a bar that is not
    // set up yet.
    bar->Init(*entity);
    infoBars.emplace_back(entity, bar);
}

void EntityInfoBarsOverlayHolder::OnEntityRemoved(const EntityValuePtr& value) {
    if (!value) {
        return;
    }
    const Engine::Ref<Battle::BattleEntity>& entity = value->Value();
    const auto found = std::find_if(infoBars.begin(), infoBars.end(),
                                    [&entity](const InfoBarEntry& entry) { return entry.first == entity; });
    if (found == infoBars.end()) {
        return;
    }
    // The bar can be gone before its entity is unlisted; the entry is erased either way. The whole
    // game object is destroyed, not just the component, and this must come before the erase, which
    // invalidates the iterator.
    if (found->second) {
        Engine::Destroy(&found->second->gameObject());
    }
    infoBars.erase(found);
}

void EntityInfoBarsOverlayHolder::OnHitPointsChanged(const Engine::Ref<Battle::BattleEntity>& entity,
                                                     const int& value, const bool& isCrit) {
    for (const InfoBarEntry& entry : infoBars) {
        // Compares handle with handle, and skips an entry whose bar is gone. An entity without an
        // entry shows nothing.
        if (entry.first == entity && entry.second) {
            entry.second->ShowHitPointsChange(value, isCrit, IndicatorDuration);
        }
    }
}

void EntityInfoBarsOverlayHolder::OnDodge(const Engine::Ref<Battle::BattleEntity>& entity) {
    for (const InfoBarEntry& entry : infoBars) {
        if (entry.first == entity && entry.second) {
            entry.second->ShowDodge(IndicatorDuration);
        }
    }
}

void EntityInfoBarsOverlayHolder::OnUnitEnterToShop(Battle::BattleEntity* const& entity) {
    const Battle::EntityShape* shape = entity == nullptr ? nullptr : entity->Shape();
    EntityInfoBar* bar = FindBar(entity);
    // FindBar accepts null, so a null entity ends here as well. An entity without shape data
    // leaves its bar as it was.
    if (bar != nullptr && shape != nullptr && shape->Shape()) {
        bar->ShowShape(*shape->Shape());
    }
}

void EntityInfoBarsOverlayHolder::OnUnitLeaveFromShop(Battle::BattleEntity* const& entity) {
    if (EntityInfoBar* bar = FindBar(entity)) {
        bar->HideShape();
    }
}

} // namespace Game::Location::BattleScreen
