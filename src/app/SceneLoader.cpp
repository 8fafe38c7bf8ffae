#include "app/SceneLoader.h"

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

namespace Game {

void SceneLoader::Inject(Engine::DI::Container& container) {
    storage = &container.Resolve<Vantorix::Persistence::Storage>();
}

void SceneLoader::Start() {
    if (storage == nullptr || storage->Get<Data::ProgressSlot>() == nullptr) {
        ::Core::Logger::Log::TraceError(::Core::Logger::LogTag::Common, "ProgressSlot not found!");
        return;
    }
    Engine::Runtime::Require().sceneManager().LoadScene(LocationScene);
}

} // namespace Game
