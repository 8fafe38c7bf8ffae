#include "app/CheatsController.h"

#include "app/ICheatsConsole.h"
#include "economy/EconomySlot.h"
#include "engine/di/Container.h"
#include "persistence/Storage.h"

#include <fmt/format.h>
#include <initializer_list>
#include <utility>

namespace Game::App {

namespace {

struct ResourceButtons {
    const char* id;
    std::initializer_list<int> amounts;
};

} // namespace

CheatsController::CheatsController(Engine::DI::Container& container)
    : cheats(ICheatsConsole::Instance()), storage(&container.Resolve<Persistence::Storage>()) {}

void CheatsController::Start() {
    if (cheats == nullptr) {
        return;
    }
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
}

void CheatsController::AddResourceButton(const std::string& id, int amount) {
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

} // namespace Game::App
