#pragma once

#include "camera/CameraMoveAreaType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Game::Camera {

class CameraMoveArea;

class CameraMoveController;

/// Makes the camera area on the same object a glide target: on creation it registers itself with the
/// camera controller under the area's type, with the duration and ease of the glide there.
class CameraMoveAreaDirectTransitionHolder : public Engine::Component {
public:
    /// Seconds a glide to this area takes.
    float movementDuration = 1.0f;
    Engine::Ease movementEase = Engine::Ease::InOutSine;

    void Inject(Engine::DI::Container& container) override;

    /// The area on the same object, or nullptr when there is none (or it no longer exists).
    CameraMoveArea* Area() const { return area.Get(); }
    /// The area's type; `Unknown` without an area.
    CameraMoveAreaType AreaType() const;
    float MovementDuration() const { return movementDuration; }
    Engine::Ease MovementEase() const { return movementEase; }

protected:
    void Awake() override;

private:
    Engine::Ref<CameraMoveArea> area;
    CameraMoveController* cameraMoveController = nullptr;
};

} // namespace Game::Camera
