#pragma once

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "persistence/Distributor.h"

#include <string>

namespace Engine::DI {
class Container;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::App {

/// Tells the player once per run that the progress cannot be saved (a full disk, a read-only folder):
/// a notice window over whatever scene is on, with the reason and the save folder. The storage keeps trying
/// every save period, so the game saves again once the cause is gone. Lives in the run-wide scope.
class StorageFailureNotice final : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    static constexpr const char* ClassName = "StorageFailureNotice";

    /// Takes the scope's storage; without one it stays idle.
    explicit StorageFailureNotice(Engine::DI::Container& container);
    ~StorageFailureNotice() override;
    StorageFailureNotice(const StorageFailureNotice&) = delete;
    StorageFailureNotice& operator=(const StorageFailureNotice&) = delete;

    void Initialize() override;
    void Dispose() override;

    /// The notice's message in the player's language ("Your progress cannot be saved: the disk is full").
    static std::string Message(Persistence::Distributor::Error error);
    /// Why saving fails, in English for the log and the terminal ("the disk is full").
    static std::string Reason(Persistence::Distributor::Error error);
    /// The folder the storage's records are kept in; empty when it keeps them elsewhere.
    static std::string Folder(const Persistence::Storage& storage);

    bool Shown() const { return shown; }

private:
    void OnError(const Persistence::Distributor::Error& error);

    Persistence::Storage* storage = nullptr;
    bool listening = false;
    bool shown = false;
};

} // namespace Game::App
