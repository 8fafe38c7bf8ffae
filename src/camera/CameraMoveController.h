#pragma once

#include "camera/CameraMoveAreaType.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <map>

namespace Engine::DI {
class Container;
}

namespace Game::Camera {
class CameraMoveArea;
class CameraMoveAreaDirectTransitionHolder;

/// Moves the location camera between its areas: a jump into the starting area, then glides to the area
/// registered for a requested view type (the battle field at wave start, the merge board at wave end).
/// Every glide announces its target type when it starts. The player never moves the camera.
class CameraMoveController final : public Engine::DI::ITickable {
public:
    /// Takes the scene camera from the scope.
    explicit CameraMoveController(Engine::DI::Container& container);
    explicit CameraMoveController(Engine::Camera& camera);
    ~CameraMoveController() override;
    CameraMoveController(const CameraMoveController&) = delete;
    CameraMoveController& operator=(const CameraMoveController&) = delete;

    /// Raised with the target type when a glide starts, before the camera arrives.
    Engine::Event<CameraMoveAreaType> OnCameraMoveAreaTypeChangedEvent;

    /// The scene camera, or nullptr once it no longer exists.
    Engine::Camera* Camera() const { return camera.Get(); }
    /// The area the camera is in or gliding to; nullptr before the first one.
    CameraMoveArea* CurrentCameraMoveArea() const;
    bool IsCameraLocked() const { return isCameraLocked; }
    bool IsTransitioning() const { return isTransitioning; }

    /// Puts the camera into `cameraMoveArea` at once, without an event. A glide still running stops where
    /// it is. An area that does not exist, or has no camera place, changes nothing.
    void SetCurrentCameraMoveArea(CameraMoveArea* cameraMoveArea);

    /// Registers a glide target under its area's type; the first holder of a type stays registered.
    void AddCameraDirectTransitionHolder(CameraMoveAreaDirectTransitionHolder& directTransitionHolder);

    /// Glides to the area registered for `areaType`; nothing when none is registered, or while another
    /// glide runs (the request is dropped, not queued).
    void TryDirectTransitionToArea(CameraMoveAreaType areaType);

    /// Set while the player holds a unit on the board.
    void LockCamera();
    void UnlockCamera();

    void Tick() override;

private:
    void MoveToArea(CameraMoveArea* area, float duration, Engine::Ease ease);
    void OnTransitionEnded();

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<CameraMoveArea> currentCameraMoveArea;
    std::map<CameraMoveAreaType, Engine::Ref<CameraMoveAreaDirectTransitionHolder>> directTransitions;
    bool isTransitioning = false;
    Engine::Sequence cameraTransitionSequence;
    bool isCameraLocked = false;
    bool isDragging = false; ///< No drag moves the camera yet; kept so locking and glides clear it.
};

} // namespace Game::Camera
