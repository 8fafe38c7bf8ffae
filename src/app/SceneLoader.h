#pragma once

#include "engine/core/Component.h"

namespace Game::Persistence {
class Storage;
}

namespace Game::App {

/// The transit scene's one job: send the player into the location scene once the progress record exists.
class SceneLoader : public Engine::Component {
public:
    static constexpr const char* LocationScene = "Location_1";

    void Inject(Engine::DI::Container& container) override;

protected:
    void Start() override;

private:
    Persistence::Storage* storage = nullptr;
};

} // namespace Game::App
