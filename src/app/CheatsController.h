#pragma once

#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IStartable.h"
#include "engine/di/Implements.h"

#include <string>

namespace Engine::DI {
class Container;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::TestSuite {
class ICheatsConsole;
}

namespace Game::App {

class MainController;

/// Fills the debug console with buttons that add or clear resources and, in a location, buttons that move
/// to the next or previous location or to the menu, for testers. Its buttons leave the console when its
/// scope ends. Does nothing when the game runs without the console.
class CheatsController final : public Engine::DI::IStartable, public Engine::DI::IDisposable {
public:
    using Interfaces = Engine::DI::Implements<Engine::DI::IStartable, Engine::DI::IDisposable>;

    static constexpr const char* ResourcesTab = "Resources";
    static constexpr const char* LocationsTab = "Locations";
    static constexpr const char* NextLocationButton = "Next location";
    static constexpr const char* PreviousLocationButton = "Previous location";
    static constexpr const char* MenuButton = "Menu";
    /// Above every other screen.
    static constexpr int ConsoleSortingOrder = 30000;

    /// Takes the console's single instance now; the storage and, when the scope has one, the location
    /// flow from the scope.
    explicit CheatsController(Engine::DI::Container& container);

    void Start() override;
    void Dispose() override;

private:
    void AddResourceButton(const std::string& id, int amount);
    void AddResetButton(const std::string& id);
    void AddLocationButtons();

    TestSuite::ICheatsConsole* cheats = nullptr;
    Persistence::Storage* storage = nullptr;
    Engine::Ref<MainController> mainController;
    bool started = false;
};

} // namespace Game::App
