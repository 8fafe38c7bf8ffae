#pragma once

#include "app/LocationEndEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Game::Persistence {
class Storage;
}

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::Progress {
class ProgressSlot;
}

namespace Game::Services {
class ILocationAnalytics;
}

namespace Game::Tutorial {
class TutorialController;
}

namespace Game::App {

/// The location loop of the location scene: when the location is done it moves the progress record to the
/// next location, when it failed it restarts the location, in both cases it clears the per-location records
/// (coins and the other resources except "star", the board, the battle record), and when the player leaves
/// the end popup it returns to the menu. Also the next/previous location buttons.
///
/// The end popup reaches the three handlers through the battle controller's location events (listened to
/// from the scene start, or from a done or fail on for the exit); a handler called while its event is not
/// listened to does nothing.
class MainController : public Engine::Component {
public:
    static constexpr std::string_view MenuScene = "Menu";
    static constexpr std::string_view SceneLoaderScene = "SceneLoader";

    /// The tutorial of the scene, started when the location starts; may be empty.
    Engine::Ref<Tutorial::TutorialController> tutorialController;

    void Inject(Engine::DI::Container& container) override;

    void OnLocationDoneHandler();
    void OnLocationFailHandler();
    void OnLocationExitHandler(bool isBattleWin);

    /// Starts the next location from the transit scene; nothing at the last location.
    void LoadNextLocation();
    /// Moves the record to the next location and starts it; nothing at the last location.
    void LoadNextLocationCheat();
    /// Moves the record to the previous location and starts it; nothing at the first location.
    void LoadPrevLocationCheat();
    void LoadMenu();

    /// Number of the last location of the wave table; 0 when the table is missing or empty.
    int LocationCount() const { return locationCount; }
    bool IsListeningToLocationEnd() const { return listensToDoneAndFail; }
    bool IsListeningToLocationExit() const { return listensToExit; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class LocationStep { Next, Previous };

    void ListenToLocationEnd();
    void ListenToLocationExit();
    void StopListening();
    /// Reports the location left and the one entered, and moves the record by one location.
    void ChangeLocation(LocationStep step);
    /// Coins and the other resources except "star", the board and the battle record back to a new location.
    void ResetLocationRecords();
    void LoadScene(std::string_view scene);

    Persistence::Storage* storage = nullptr;
    Balance::BalanceContainer* balance = nullptr;
    Services::ILocationAnalytics* analyticsController = nullptr;
    /// The battle controller's location events; absent in a scope without a battle, where the handlers
    /// are reached only by direct calls.
    LocationEndEvents battleController;
    Progress::ProgressSlot* progressSlot = nullptr;
    int locationCount = 0;
    bool listensToDoneAndFail = false;
    bool listensToExit = false;
};

} // namespace Game::App
