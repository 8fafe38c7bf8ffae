#include "app/ScopeContext/StorageQuitSave.h"

#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "persistence/Storage.h"

namespace Game::App {

StorageQuitSave::StorageQuitSave(Engine::DI::Container& container)
    : storage(container.TryResolve<Persistence::Storage>()) {}

StorageQuitSave::~StorageQuitSave() {
    Dispose();
}

void StorageQuitSave::Initialize() {
    if (storage == nullptr || quitHook) {
        return;
    }
    quitHook = Engine::Application::AddQuitHook([this] { storage->SaveAllNow(); });
}

void StorageQuitSave::Dispose() {
    if (!quitHook) {
        return;
    }
    Engine::Application::RemoveQuitHook(*quitHook);
    quitHook.reset();
}

} // namespace Game::App
