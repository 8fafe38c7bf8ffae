/*
 * Leaves the transit scene for the location scene once the storage holds a progress record;
 * without one it logs an error and stays.
 */
#include "app/SceneLoader.h"

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

namespace Game::App {

void SceneLoader::Inject(Engine::DI::Container& container) {
    storage = &container.Resolve<Persistence::Storage>();
}

void SceneLoader::Start() {
    // A Start without an earlier Inject ends here too, because the storage is still null.
    if (storage == nullptr || storage->Get<Progress::ProgressSlot>() == nullptr) {
        Logging::Log::TraceError(Logging::LogTag::Common, "ProgressSlot not found!");
        return;
    }
    Engine::Runtime::Require().sceneManager().LoadScene(LocationScene);
}

} // namespace Game::App
