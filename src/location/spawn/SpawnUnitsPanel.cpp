/*
 * Builds one spawn button per priced unit kind of the current location and keeps the row in step
 * with the units controller, the battle record and the battle events. Inject resolves the services
 * and subscribes to the unit counters; Start then fills or reads the collection levels, creates
 * the buttons from them and raises OnInitedEvent after a short delay. From there on events drive
 * the work: counter changes redraw the party bar, level changes reach the matching button, and
 * battle start and end hide and show the row. StopListening undoes the subscriptions for
 * re-injection, OnDestroy and the destructor alike.
 */
#include "location/spawn/SpawnUnitsPanel.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/EntityType.h"
#include "balance/UnitsOnLocationsInfo.h"
#include "battle/BattleSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/spawn/SpawnUnitButton.h"
#include "location/waves/BattleController.h"
#include "logging/Log.h"
#include "merge/IMergeUnitsController.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "reactive/ReactiveExtensions.h"
#include "ui/Widgets/TooltipView.h"

#include <algorithm>

namespace Game::Location::Spawn {

using Logging::Log;
using Logging::LogTag;
using Reactive::ReactiveExtensions;

namespace {

/// The counters are read-only for views, but listening changes the event's listener list.
Reactive::IReadOnlyReactive<int>& Listenable(const Merge::IMergeUnitsController::Counter& counter) {
    return const_cast<Merge::IMergeUnitsController::Counter&>(counter);
}

} // namespace

SpawnUnitsPanel::~SpawnUnitsPanel() {
    // A panel destroyed before it woke gets no OnDestroy; the controllers and the record outlive it.
    StopListening();
}

void SpawnUnitsPanel::Inject(Engine::DI::Container& scope) {
    // Has to come before the pointers below are overwritten, because it unsubscribes through the
    // old units and battle. The listeners for battle events and collection levels are added in
    // Start, not here.
    StopListening();
    container = &scope;
    units = scope.TryResolve<Merge::IMergeUnitsController>();
    balance = scope.TryResolve<Balance::BalanceContainer>();
    storage = scope.TryResolve<Persistence::Storage>();
    battle = scope.TryResolve<Waves::BattleController>();
    // Balance, storage and battle are already assigned at this point, so without a units
    // controller Start can still build the buttons; the counters and the party bar are then not
    // followed.
    if (units == nullptr) {
        Log::TraceError(LogTag::UI, this, "IMergeUnitsController not found!");
        return;
    }
    // units is assigned before these calls because two of the handlers read the other counter back
    // through it without a null check.
    ReactiveExtensions::SubscribeAndCall<int>(Listenable(units->UnitsCount()), this,
                                              &SpawnUnitsPanel::OnUnitsCountHandler);
    ReactiveExtensions::SubscribeAndCall<int>(Listenable(units->MaxUnitCount()), this,
                                              &SpawnUnitsPanel::OnMaxUnitCountHandler);
    ReactiveExtensions::SubscribeAndCall<int>(Listenable(units->SpawnedUnitsCount()), this,
                                              &SpawnUnitsPanel::OnSpawnedUnitsCountHandler);
    units->OnResetUnitsCountEvent().AddListener(this, &SpawnUnitsPanel::OnResetUnitsCountHandler);
}

void SpawnUnitsPanel::Awake() {
    if (UI::TooltipView* pointer = spawnTooltip.Get()) {
        pointer->gameObject().SetActive(false);
    }
    if (UI::TooltipView* pointer = upgradeTooltip.Get()) {
        pointer->gameObject().SetActive(false);
    }
    // A language change alters no counter, so the caption is rebuilt from the current values.
    // units is null until Inject finds a controller and again after StopListening, hence the
    // check.
    languageFollower.Follow([this] {
        if (units != nullptr) {
            UpdatePartyBar(units->SpawnedUnitsCount().Value(), units->MaxUnitCount().Value());
        }
    });
}

void SpawnUnitsPanel::Start() {
    auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    auto* battleSlot = storage == nullptr ? nullptr : storage->Get<Battle::BattleSlot>();
    // Location 1 stands in when there is no progress record.
    const int location = progress == nullptr ? 1 : progress->CurrentLocation;
    const auto* locations = balance == nullptr ? nullptr : balance->Get<Balance::UnitsOnLocationsInfo>();
    const auto* kinds = locations == nullptr ? nullptr : locations->GetLocationInfo(location);
    if (battleSlot == nullptr) {
        Log::TraceError(LogTag::UI, this, "BattleSlot not found!");
    } else {
        // Runs before CreateButtons, which reads each kind's level from the same record; in the
        // other order a new run would still have an empty list there.
        FillCollections(*battleSlot, kinds);
    }
    CreateButtons(location, kinds, battleSlot);
    if (Engine::Transform* parent = butttonsContainer.Get()) {
        if (auto* rect = parent->gameObject().GetComponent<Engine::UI::RectTransform>()) {
            // Lays the buttons out at once, so that a position read soon afterwards, as in
            // ShowSpawnTooltip, is already the final one.
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (battle != nullptr) {
        battle->OnBattleStartEvent.AddListener(this, &SpawnUnitsPanel::OnBattleStartHandler);
        battle->OnBattleEndEvent.AddListener(this, &SpawnUnitsPanel::OnBattleEndHandler);
    }
    // Unscaled time lets the delay run out even while game time is stopped. The lambda captures
    // this, so the handle is kept and StopListening cancels a call that has not fired yet.
    // isInited is set before the event, so listeners already see IsInited() as true.
    initCall = Engine::DelayedCall(
        InitDelay,
        [this] {
            isInited = true;
            OnInitedEvent.Invoke();
        },
        Engine::TimeKind::Unscaled);
}

void SpawnUnitsPanel::OnDestroy() {
    StopListening();
}

void SpawnUnitsPanel::FillCollections(Battle::BattleSlot& battleSlot,
                                      const Balance::UnitsOnLocationsInfo::LocationUnitsInfo* kinds) {
    // Only an empty record is filled, so a run in progress keeps its levels. In a new run Spider
    // gets level 1 and starts opened, while the other kinds get 0 and start closed.
    if (battleSlot.CollectionDataList.empty() && kinds != nullptr) {
        for (const std::string& kind : kinds->Collections()) {
            battleSlot.AddCollection(kind, kind == FirstOpenedKind ? 1 : 0);
        }
    }
    // Holding the shared pointers keeps each entry alive until StopListening has removed the
    // listener, even if the record drops it in the meantime.
    for (const auto& entry : battleSlot.CollectionDataList) {
        entry->OnLevelChangedEvent.AddListener(this, &SpawnUnitsPanel::OnCollectionLevelChanged);
        listenedCollections.push_back(entry);
    }
}

void SpawnUnitsPanel::CreateButtons(int location,
                                    const Balance::UnitsOnLocationsInfo::LocationUnitsInfo* kinds,
                                    const Battle::BattleSlot* battleSlot) {
    const auto* spawnCounts =
        balance == nullptr ? nullptr : balance->Get<Balance::BattleUnitsSpawnCountInfo>();
    if (kinds == nullptr || spawnCounts == nullptr) {
        Log::TraceError(LogTag::UI, this, "No unit kinds for the location: the spawn panel stays empty.");
        return;
    }
    for (const std::string& kind : kinds->Collections()) {
        Balance::EntityType type = Balance::EntityType::Unknown;
        // The name must survive the trip to the enum and back unchanged, because
        // OnCollectionLevelChanged and ShowSpawnTooltip find a button by comparing ToString of its
        // type with a collection name. A spelling that parses but prints differently would give a
        // button that neither could find.
        if (!Balance::TryParseEntityType(kind, type) || Balance::ToString(type) != kind ||
            !Balance::IsUnitType(type)) {
            Log::TraceError(LogTag::UI, this,
                            "Try create button for unit id '" + kind + "', but it's entity type is unknown.");
            continue;
        }
        std::vector<Balance::KeyValueItem> price;
        // A kind without a price gets no button; unlike the other skipped cases in this loop, this
        // one is not logged.
        if (!spawnCounts->TryGetPrice(location, kind, 1, price)) {
            continue;
        }
        // Engine::Instantiate is the fallback for a panel that was never injected.
        Engine::GameObject* copy =
            container != nullptr ? container->Instantiate(spawnUnitButtonPrefab, butttonsContainer.Get())
                                 : Engine::Instantiate(spawnUnitButtonPrefab, butttonsContainer.Get());
        SpawnUnitButton* button = copy == nullptr ? nullptr : copy->GetComponent<SpawnUnitButton>();
        if (button == nullptr) {
            Log::TraceError(LogTag::UI, this, "The spawn button template has no SpawnUnitButton.");
            continue;
        }
        // Without a battle record the level stays 0. Init takes the level as the button's maximum
        // count, and a count of 0 makes isOpened() false, so the kind appears closed.
        int level = 0;
        if (battleSlot != nullptr) {
            battleSlot->TryGetCollectionLevel(kind, level);
        }
        button->Init(*this, type, level, std::move(price));
        spawnUnitButtons.emplace_back(button);
    }
}

void SpawnUnitsPanel::OnUnitsCountHandler(const int& count) {
    // Stored before the event goes out, so a listener that asks UnitsCount() gets the same number
    // it was passed.
    unitsCount = count;
    OnUnitsCountChangedEvent.Invoke(count);
}

void SpawnUnitsPanel::OnMaxUnitCountHandler(const int& maxCount) {
    // Each counter reports just its own new value, so the other half of the ratio is read from the
    // controller.
    UpdatePartyBar(units->SpawnedUnitsCount().Value(), maxCount);
}

void SpawnUnitsPanel::OnSpawnedUnitsCountHandler(const int& spawned) {
    UpdatePartyBar(spawned, units->MaxUnitCount().Value());
}

void SpawnUnitsPanel::UpdatePartyBar(int spawned, int maxCount) {
    // With 3 of 4 spawned there is room, the bar fills to 0.75 and the default colour is used;
    // with 4 of 4 the bar is full and caption and colour switch. If the limit is below the spawned
    // number, say 5 of 4, the clamp holds 1.25 at 1.
    isSpawnAvailable = spawned < maxCount;
    if (Engine::UI::Image* bar = partyLimitProgressBar.Get()) {
        // A party without room (also a limit of 0) shows a full bar.
        bar->fillAmount =
            maxCount > 0 ? std::clamp(static_cast<float>(spawned) / static_cast<float>(maxCount), 0.0f, 1.0f)
                         : 1.0f;
    }
    if (Engine::UI::Text* label = partyLabel.Get()) {
        label->text =
            Localization::Localizator::Get(isSpawnAvailable ? Localization::TextKeys::SpawnPartyLimit
                                                            : Localization::TextKeys::SpawnPartyFull);
        label->color = isSpawnAvailable ? defaultPartyColor : maxPartyColor;
    }
}

void SpawnUnitsPanel::OnCollectionLevelChanged(const Battle::CollectionData& entry) {
    for (const Engine::Ref<SpawnUnitButton>& button : spawnUnitButtons) {
        // The new level becomes the button's maximum count, so a change from 0 to 1 opens the
        // kind. An entry with no matching button, such as an unpriced kind, has no effect.
        if (button && Balance::ToString(button->UnitType()) == entry.Collection) {
            button->UpdateMaxCount(entry.Level);
            return;
        }
    }
}

void SpawnUnitsPanel::OnResetUnitsCountHandler() {
    for (const Engine::Ref<SpawnUnitButton>& button : spawnUnitButtons) {
        if (button) {
            button->ResetCounter();
        }
    }
}

void SpawnUnitsPanel::OnBattleStartHandler() {
    // Switches off the common parent instead of each button, so the buttons' own active flags are
    // left alone.
    if (Engine::Transform* parent = butttonsContainer.Get()) {
        parent->gameObject().SetActive(false);
    }
}

// The result is ignored: the row comes back after a win and a loss alike.
void SpawnUnitsPanel::OnBattleEndHandler(const bool& /*isBattleWin*/) {
    if (Engine::Transform* parent = butttonsContainer.Get()) {
        parent->gameObject().SetActive(true);
    }
}

Engine::Transform* SpawnUnitsPanel::SpawnPointer() const {
    UI::TooltipView* pointer = spawnTooltip.Get();
    return pointer == nullptr ? nullptr : &pointer->transform();
}

Engine::Transform* SpawnUnitsPanel::UpgradePointer() const {
    UI::TooltipView* pointer = upgradeTooltip.Get();
    return pointer == nullptr ? nullptr : &pointer->transform();
}

void SpawnUnitsPanel::ShowSpawnTooltip(const std::string& collection) {
    UI::TooltipView* pointer = spawnTooltip.Get();
    // A pointer that is already active stays where it is, even if the call names another
    // collection; it has to be hidden before it can move.
    if (pointer == nullptr || pointer->gameObject().activeSelf()) {
        return;
    }
    const auto found =
        std::find_if(spawnUnitButtons.begin(), spawnUnitButtons.end(), [&](const auto& button) {
            return button && Balance::ToString(button->UnitType()) == collection;
        });
    if (found == spawnUnitButtons.end()) {
        return;
    }
    // The local position is copied as it is, so the pointer lands on the button only if both
    // parents share the same coordinate frame.
    pointer->transform().SetLocalPosition((*found)->transform().localPosition());
    pointer->ShowAnimated();
}

void SpawnUnitsPanel::HideSpawnTooltip() {
    if (UI::TooltipView* pointer = spawnTooltip.Get()) {
        pointer->HideAnimated();
    }
}

void SpawnUnitsPanel::ShowUpgradeTooltip() {
    if (UI::TooltipView* pointer = upgradeTooltip.Get()) {
        pointer->ShowAnimated();
    }
}

void SpawnUnitsPanel::HideUpgradeTooltip() {
    if (UI::TooltipView* pointer = upgradeTooltip.Get()) {
        pointer->HideAnimated();
    }
}

void SpawnUnitsPanel::HideAllButtonsTooltips() {
    for (const Engine::Ref<SpawnUnitButton>& button : spawnUnitButtons) {
        if (button) {
            button->HideTooltip();
        }
    }
}

void SpawnUnitsPanel::StopListening() {
    // Cancelled first and without a condition, since the delayed call does not depend on any of
    // the services below.
    initCall.Cancel();
    if (units != nullptr) {
        ReactiveExtensions::Unsubscribe<int>(Listenable(units->UnitsCount()), this,
                                             &SpawnUnitsPanel::OnUnitsCountHandler);
        ReactiveExtensions::Unsubscribe<int>(Listenable(units->MaxUnitCount()), this,
                                             &SpawnUnitsPanel::OnMaxUnitCountHandler);
        ReactiveExtensions::Unsubscribe<int>(Listenable(units->SpawnedUnitsCount()), this,
                                             &SpawnUnitsPanel::OnSpawnedUnitsCountHandler);
        units->OnResetUnitsCountEvent().RemoveListener(this, &SpawnUnitsPanel::OnResetUnitsCountHandler);
        // Cleared after the removals that go through it, so a repeated call skips this block and
        // the language follower stops reading the counters.
        units = nullptr;
    }
    for (const auto& entry : listenedCollections) {
        entry->OnLevelChangedEvent.RemoveListener(this, &SpawnUnitsPanel::OnCollectionLevelChanged);
    }
    listenedCollections.clear();
    if (battle != nullptr) {
        battle->OnBattleStartEvent.RemoveListener(this, &SpawnUnitsPanel::OnBattleStartHandler);
        battle->OnBattleEndEvent.RemoveListener(this, &SpawnUnitsPanel::OnBattleEndHandler);
        battle = nullptr;
    }
}

} // namespace Game::Location::Spawn
