#pragma once

#include "engine/di/IStartable.h"
#include "engine/di/Implements.h"

#include <string>

namespace Engine::DI {
class Container;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::App {

class ICheatsConsole;

/// Fills the debug console with buttons that add or clear resources, for testers. Does nothing when the
/// game runs without the console.
class CheatsController final : public Engine::DI::IStartable {
public:
    using Interfaces = Engine::DI::Implements<Engine::DI::IStartable>;

    static constexpr const char* ResourcesTab = "Resources";
    /// Above every other screen.
    static constexpr int ConsoleSortingOrder = 30000;

    /// Takes the console's single instance now; the storage from the scope.
    explicit CheatsController(Engine::DI::Container& container);

    void Start() override;

private:
    void AddResourceButton(const std::string& id, int amount);
    void AddResetButton(const std::string& id);

    ICheatsConsole* cheats = nullptr;
    Persistence::Storage* storage = nullptr;
};

} // namespace Game::App
