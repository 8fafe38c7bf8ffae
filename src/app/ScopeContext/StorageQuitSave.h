#pragma once

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <optional>

namespace Engine::DI {
class Container;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::App {

/// Writes every dirty record when the game quits normally (window closed, Escape, end of a frame limit),
/// so a normal quit loses nothing that the periodic save has not written yet. A run that ends with changes
/// that could not be written (a full disk, a read-only folder) says so on the terminal and exits with
/// UnsavedExitCode. Lives in the run-wide scope, as long as the storage it saves.
class StorageQuitSave final : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    /// The exit code of a run whose last changes could not be saved.
    static constexpr int UnsavedExitCode = 5;

    /// Takes the scope's storage; without one there is nothing to save and it stays idle.
    explicit StorageQuitSave(Engine::DI::Container& container);
    ~StorageQuitSave() override;
    StorageQuitSave(const StorageQuitSave&) = delete;
    StorageQuitSave& operator=(const StorageQuitSave&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void SaveAndReport();

    Persistence::Storage* storage = nullptr;
    std::optional<int> quitHook;
};

} // namespace Game::App
