/*
 * Hands the area on its own object to the controller as the starting view; Inject must run before
 * Awake, and a missing area leaves the camera unchanged.
 */
#include "camera/StartingCameraMoveArea.h"

#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveController.h"
#include "engine/di/Container.h"

namespace Game::Camera {

void StartingCameraMoveArea::Inject(Engine::DI::Container& container) {
    cameraMoveController = &container.Resolve<CameraMoveController>();
}

void StartingCameraMoveArea::Awake() {
    if (cameraMoveController == nullptr) {
        return;
    }
    cameraMoveController->SetCurrentCameraMoveArea(GetComponent<CameraMoveArea>());
}

} // namespace Game::Camera
