#pragma once

#include "engine/core/Component.h"

namespace Game::Camera {

class CameraMoveController;

/// Marks the camera area (on the same object) that the scene starts in: on creation it puts the camera
/// there without an animation.
class StartingCameraMoveArea : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;

protected:
    void Awake() override;

private:
    CameraMoveController* cameraMoveController = nullptr;
};

} // namespace Game::Camera
