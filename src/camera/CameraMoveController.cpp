/*
 * Places the scene camera by copying an area's place transform, either at once or through a tween
 * sequence. Holders sit in a map keyed by view type; a request by type finds the holder and passes
 * its area, duration and ease to MoveToArea. A glide sets isTransitioning when it starts and the
 * sequence's kill callback clears it, so that flag is what turns away a second request. Camera,
 * areas and holders are held through references that become null when the object goes, so they are
 * tested before use.
 */
#include "camera/CameraMoveController.h"

#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveAreaDirectTransitionHolder.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Camera {

namespace {

/// An area the camera can go to: it exists and has a place.
bool IsReachable(const CameraMoveArea* area) {
    return area != nullptr && area->AreaCameraPlace() != nullptr;
}

} // namespace

CameraMoveController::CameraMoveController(Engine::DI::Container& container)
    : CameraMoveController(container.Resolve<Engine::Camera>()) {}

CameraMoveController::CameraMoveController(Engine::Camera& camera) : camera(camera) {}

CameraMoveController::~CameraMoveController() {
    // The sequence's callbacks point at this controller.
    cameraTransitionSequence.Kill();
}

CameraMoveArea* CameraMoveController::CurrentCameraMoveArea() const {
    return currentCameraMoveArea.Get();
}

void CameraMoveController::SetCurrentCameraMoveArea(CameraMoveArea* cameraMoveArea) {
    Engine::Camera* sceneCamera = camera.Get();
    if (!IsReachable(cameraMoveArea) || sceneCamera == nullptr) {
        return;
    }
    // The old glide has to end before the pose is written, or its tweens would go on moving the
    // camera away from the new place.
    cameraTransitionSequence.Kill();
    isTransitioning = false;
    currentCameraMoveArea = cameraMoveArea;
    const Engine::Transform& place = *cameraMoveArea->AreaCameraPlace();
    sceneCamera->transform().SetPositionAndRotation(place.position(), place.rotation());
    if (sceneCamera->orthographic) {
        sceneCamera->orthographicSize = cameraMoveArea->CameraOrthographicSize();
    }
}

void CameraMoveController::AddCameraDirectTransitionHolder(
    CameraMoveAreaDirectTransitionHolder& directTransitionHolder) {
    if (directTransitionHolder.Area() == nullptr) {
        return;
    }
    const CameraMoveAreaType type = directTransitionHolder.AreaType();
    const auto found = directTransitions.find(type);
    // An entry whose holder no longer exists counts as free, so a new holder of the same type can
    // take it over.
    if (found != directTransitions.end() && found->second) {
        return;
    }
    directTransitions[type] = Engine::Ref<CameraMoveAreaDirectTransitionHolder>(directTransitionHolder);
}

void CameraMoveController::TryDirectTransitionToArea(CameraMoveAreaType areaType) {
    const auto found = directTransitions.find(areaType);
    if (found == directTransitions.end()) {
        return;
    }
    const CameraMoveAreaDirectTransitionHolder* holder = found->second.Get();
    if (holder == nullptr) {
        return;
    }
    // The holder's area may be gone by now; MoveToArea tests it and then does nothing.
    MoveToArea(holder->Area(), holder->MovementDuration(), holder->MovementEase());
}

// Glides and jumps do not read the lock, so both still work while it is set.
void CameraMoveController::LockCamera() {
    isCameraLocked = true;
    isDragging = false;
}

void CameraMoveController::UnlockCamera() {
    isCameraLocked = false;
}

void CameraMoveController::Tick() {
    // The camera follows no pointer: glides are its only motion.
    if (isTransitioning || !currentCameraMoveArea) {
        return;
    }
}

void CameraMoveController::MoveToArea(CameraMoveArea* area, float duration, Engine::Ease ease) {
    Engine::Camera* sceneCamera = camera.Get();
    if (!IsReachable(area) || sceneCamera == nullptr || isTransitioning) {
        return;
    }
    // Killed before isTransitioning is set below: the kill callback clears that flag, so the
    // reverse order could leave a running glide unmarked.
    cameraTransitionSequence.Kill();
    currentCameraMoveArea = area;
    isTransitioning = true;

    Engine::Transform& cameraTransform = sceneCamera->transform();
    const Engine::Transform& place = *area->AreaCameraPlace();
    Engine::Sequence sequence = Engine::Sequence::Create();
    // The joined tweens share one duration and ease, so position, rotation and size arrive
    // together.
    sequence.Join(Engine::DOMove(cameraTransform, place.position(), duration).SetEase(ease));
    sequence.Join(Engine::DORotateQuaternion(cameraTransform, place.rotation(), duration).SetEase(ease));
    if (sceneCamera->orthographic) {
        // The lambdas hold a reference that can be tested rather than a plain pointer, so a tween
        // step after the camera is gone writes nothing.
        const Engine::Ref<Engine::Camera> target(*sceneCamera);
        auto size = Engine::Tween::To([target] { return target ? target->orthographicSize : 0.0f; },
                                      [target](const float& value) {
                                          if (target) {
                                              target->orthographicSize = value;
                                          }
                                      },
                                      area->CameraOrthographicSize(), duration);
        sequence.Join(size.SetEase(ease));
    }
    // Runs when the glide completes (a completed sequence is killed) and also when it dies early, so a
    // glide cut short never blocks the next one.
    sequence.OnKill([this] { OnTransitionEnded(); });
    cameraTransitionSequence = sequence;

    // Raised last, so listeners already see the target as the current area and IsTransitioning()
    // as true.
    OnCameraMoveAreaTypeChangedEvent.Invoke(area->AreaType());
}

void CameraMoveController::OnTransitionEnded() {
    isDragging = false;
    isTransitioning = false;
}

} // namespace Game::Camera
