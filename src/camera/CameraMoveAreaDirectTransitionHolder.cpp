/*
 * Ties a camera area to the controller: Inject has to run before Awake, because without a
 * controller the holder finds its area but registers nowhere.
 */
#include "camera/CameraMoveAreaDirectTransitionHolder.h"

#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveController.h"
#include "engine/di/Container.h"

namespace Game::Camera {

void CameraMoveAreaDirectTransitionHolder::Inject(Engine::DI::Container& container) {
    cameraMoveController = &container.Resolve<CameraMoveController>();
}

CameraMoveAreaType CameraMoveAreaDirectTransitionHolder::AreaType() const {
    const CameraMoveArea* current = area.Get();
    return current == nullptr ? CameraMoveAreaType::Unknown : current->AreaType();
}

void CameraMoveAreaDirectTransitionHolder::Awake() {
    area = GetComponent<CameraMoveArea>();
    if (cameraMoveController == nullptr) {
        return;
    }
    // Comes after the area lookup, since the controller turns away a holder whose Area() is null.
    cameraMoveController->AddCameraDirectTransitionHolder(*this);
}

} // namespace Game::Camera
