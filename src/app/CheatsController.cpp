/*
 * Fills the debug console with buttons that change the stored resources or drive the location
 * flow. Start empties the console's tabs, adds the buttons and then has the console update them
 * once. Each callback looks up its target again when pressed, and does nothing if the target is
 * gone. Dispose undoes Start, and has an effect only after it.
 */
#include "app/CheatsController.h"

#include "app/MainController.h"
#include "economy/EconomySlot.h"
#include "engine/di/Container.h"
#include "persistence/Storage.h"
#include "testsuite/ICheatsConsole.h"

#include <fmt/format.h>
#include <initializer_list>
#include <utility>

namespace Game::App {

namespace {

// `amounts` does not own its numbers: they live as long as the local table in Start, so a copy
// kept longer would dangle.
struct ResourceButtons {
    const char* id;
    std::initializer_list<int> amounts;
};

} // namespace

// A scope without a MainController is accepted; AddLocationButtons then adds nothing.
CheatsController::CheatsController(Engine::DI::Container& container)
    : cheats(TestSuite::ICheatsConsole::Instance()), storage(&container.Resolve<Persistence::Storage>()),
      mainController(container.TryResolve<MainController>()) {}

void CheatsController::Start() {
    if (cheats == nullptr) {
        return;
    }
    started = true;
    cheats->ClearTabButtonsInfo();
    cheats->SetSortingOrder(ConsoleSortingOrder);

    const ResourceButtons buttons[] = {
        {"star", {10, 100}},       {"coin", {10, 100, 1000, 10000, 100000, 1000000}},
        {"wood", {10, 100, 1000}}, {"potion", {10, 100, 1000}},
        {"book", {10, 100, 1000}}, {"gem", {10, 100, 1000}},
    };
    for (const ResourceButtons& resource : buttons) {
        for (const int amount : resource.amounts) {
            AddResourceButton(resource.id, amount);
        }
    }
    for (const char* id : {"coin", "wood", "potion", "book", "gem"}) {
        AddResetButton(id);
    }
    AddLocationButtons();
    cheats->UpdateButtons();
}

void CheatsController::Dispose() {
    // The buttons call into this scope: they go with it.
    if (cheats == nullptr || !started || TestSuite::ICheatsConsole::Registered() != cheats) {
        return;
    }
    started = false;
    cheats->ClearTabButtonsInfo();
    cheats->UpdateButtons();
}

void CheatsController::AddResourceButton(const std::string& id, int amount) {
    // Captures the storage pointer by value instead of `this`, so a press does not go through the
    // controller. The label for coin and 100 reads "coin +100".
    cheats->AddButton(ResourcesTab, fmt::format("{0} +{1}", id, amount), [storage = storage, id, amount] {
        if (auto* economySlot = storage->Get<Economy::EconomySlot>()) {
            economySlot->TryAddResource(id, amount);
        }
    });
}

void CheatsController::AddResetButton(const std::string& id) {
    cheats->AddButton(ResourcesTab, "Reset " + id, [storage = storage, id] {
        if (auto* economySlot = storage->Get<Economy::EconomySlot>()) {
            economySlot->SetResource(id, 0);
        }
    });
}

void CheatsController::AddLocationButtons() {
    if (!mainController) {
        return;
    }
    // The callbacks hold a copy of the Ref and ask it for the live object on each press.
    const Engine::Ref<MainController> location = mainController;
    cheats->AddButton(LocationsTab, NextLocationButton, [location] {
        if (MainController* live = location.Get()) {
            live->LoadNextLocationCheat();
        }
    });
    cheats->AddButton(LocationsTab, PreviousLocationButton, [location] {
        if (MainController* live = location.Get()) {
            live->LoadPrevLocationCheat();
        }
    });
    cheats->AddButton(LocationsTab, MenuButton, [location] {
        if (MainController* live = location.Get()) {
            live->LoadMenu();
        }
    });
}

} // namespace Game::App
