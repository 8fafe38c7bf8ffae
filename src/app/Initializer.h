#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Game::Balance {
class BalanceContainer;
}
namespace Game::Persistence {
class Storage;
}

namespace Game::App {

/// Start-up of a run: registers the game's records with the storage, attaches the local slot files, and
/// once the storage is initialized loads `nextScene`. It lives in the first scene and runs once per run.
class Initializer : public Engine::Component {
public:
    static constexpr const char* ClassName = "Initializer";
    static constexpr float SavePeriodSeconds = 1.0f;
    static constexpr const char* SlotFileExtension = ".slot";

    /// Scene loaded once the storage is initialized (set by the scene that holds this component).
    std::string nextScene = "Game";

    void Inject(Engine::DI::Container& container) override;

    /// Loads `nextScene` on success; on failure it keeps listening for a later success.
    void OnStorageInitialized(bool success);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Registers the records in the order their files are expected, then the distributor, then starts it.
    void InitializeStorage();

    Persistence::Storage* storage = nullptr;
    const Balance::BalanceContainer* balance = nullptr; ///< the tables the loaded save is checked against
};

} // namespace Game::App
