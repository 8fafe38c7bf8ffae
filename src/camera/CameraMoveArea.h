#pragma once

#include "camera/CameraMoveAreaType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Camera {

/// One fixed viewpoint of the location camera: where the camera stands and how it is turned there (the
/// place transform), and the kind of view it serves. Set up by the scene.
class CameraMoveArea : public Engine::Component {
public:
    CameraMoveAreaType areaType = CameraMoveAreaType::Unknown;
    /// The camera takes this transform's world position and rotation in the area.
    Engine::Ref<Engine::Transform> areaCameraPlace;
    /// Used only when the camera is orthographic.
    float cameraOrthographicSize = 5.0f;

    CameraMoveAreaType AreaType() const { return areaType; }
    /// The place transform, or nullptr when it is not set or no longer exists.
    Engine::Transform* AreaCameraPlace() const { return areaCameraPlace.Get(); }
    float CameraOrthographicSize() const { return cameraOrthographicSize; }
};

} // namespace Game::Camera
