/*
 * Builds one limits panel per saved unit collection when shown and passes their purchases on to
 * its own listeners. Show discards old panels, creates and initialises new ones, announces the
 * popup as active and schedules a layout pass for the resources panel. Hide only switches the
 * object off, whereas OnCloseClick also destroys the panels. The isActive flag lets OnDestroy tell
 * whether the closing still has to be announced.
 */
#include "location/limits/WarriorsLimitsPopup.h"

#include "battle/BattleSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "location/limits/WarriorLimitsPanel.h"
#include "logging/Log.h"
#include "persistence/Storage.h"

namespace Game::Location::Limits {

using Logging::Log;
using Logging::LogTag;

WarriorsLimitsPopup::~WarriorsLimitsPopup() {
    layoutCall.Cancel();
}

// The container is kept because the panels are instantiated later, at each Show.
void WarriorsLimitsPopup::Inject(Engine::DI::Container& scope) {
    container = &scope;
    storage = scope.TryResolve<Persistence::Storage>();
}

// Opens with fresh panels each time. Without a battle slot an error is logged and the popup still
// opens, only without rows.
void WarriorsLimitsPopup::Show() {
    gameObject().SetActive(true);
    // Opening again without a close in between must not stack a second set of panels.
    DestroyPanels();
    auto* battleSlot = storage == nullptr ? nullptr : storage->Get<Battle::BattleSlot>();
    if (battleSlot == nullptr) {
        Log::TraceError(LogTag::UI, this, "BattleSlot not found!");
    } else {
        for (const auto& entry : battleSlot->CollectionDataList) {
            Engine::GameObject* copy = container != nullptr
                                           ? container->Instantiate(panelPrefab, panelsParent.Get())
                                           : Engine::Instantiate(panelPrefab, panelsParent.Get());
            WarriorLimitsPanel* panel = copy == nullptr ? nullptr : copy->GetComponent<WarriorLimitsPanel>();
            // A failed copy or a template without the component costs only this row; the loop goes
            // on with the next collection.
            if (panel == nullptr) {
                Log::TraceError(LogTag::UI, this,
                                "The unit limits panel template has no WarriorLimitsPanel.");
                continue;
            }
            // The template knows no kind of its own, so the row gets its data only from this call.
            panel->Init(entry->Collection);
            panel->OnLevelUpEvent.AddListener(this, &WarriorsLimitsPopup::OnPanelLevelUp);
            warriorLimitsPanels.emplace_back(panel);
        }
    }
    isActive = true;
    OnPopupActivityChangedEvent.Invoke(true);
    if (resourcesPanel) {
        // Leaves at most one rebuild pending when Show is called again within the delay.
        layoutCall.Cancel();
        // The callback captures this reference and not the popup, and it looks the target up again
        // when it fires, as the target may be gone by then.
        Engine::Ref<Engine::UI::RectTransform> target = resourcesPanel;
        layoutCall = Engine::DelayedCall(
            ResourcesLayoutDelay,
            [target] {
                if (Engine::UI::RectTransform* rect = target.Get()) {
                    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
                }
            },
            Engine::TimeKind::Unscaled);
    }
}

// Leaves the panels in place; the next Show or OnCloseClick removes them.
void WarriorsLimitsPopup::Hide() {
    gameObject().SetActive(false);
    isActive = false;
    OnPopupActivityChangedEvent.Invoke(false);
}

void WarriorsLimitsPopup::OnCloseClick() {
    Hide();
    DestroyPanels();
}

void WarriorsLimitsPopup::OnDestroy() {
    layoutCall.Cancel();
    for (const Engine::Ref<WarriorLimitsPanel>& panel : warriorLimitsPanels) {
        if (panel) {
            panel->OnLevelUpEvent.RemoveListener(this, &WarriorsLimitsPopup::OnPanelLevelUp);
        }
    }
    // The object is going away: only the state and its announcement are left to change.
    if (isActive) {
        isActive = false;
        OnPopupActivityChangedEvent.Invoke(false);
    }
}

// Forwards the kind and level unchanged, so outside listeners need only the popup and not its
// short-lived panels.
void WarriorsLimitsPopup::OnPanelLevelUp(const std::string& collection, const int& level) {
    OnLevelUpEvent.Invoke(collection, level);
}

// Unhooks each panel before destroying it and passes over those already gone. Clearing the list
// lets Show fill it from empty.
void WarriorsLimitsPopup::DestroyPanels() {
    for (const Engine::Ref<WarriorLimitsPanel>& panel : warriorLimitsPanels) {
        if (WarriorLimitsPanel* live = panel.Get()) {
            live->OnLevelUpEvent.RemoveListener(this, &WarriorsLimitsPopup::OnPanelLevelUp);
            Engine::Destroy(&live->gameObject());
        }
    }
    warriorLimitsPanels.clear();
}

} // namespace Game::Location::Limits
