#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// One viewpoint of the location camera: where it stands, the point it looks at, and the glide there.
struct CameraViewpoint {
    Engine::Vector3 position;
    Engine::Vector3 lookAt;
    float movementDuration = 1.0f;
    Engine::Ease movementEase = Engine::Ease::InOutSine;
};

/// The designer values of the two camera areas, for the portrait 540 × 960 screen.
struct LocationCameraSettings {
    /// The whole board, the shop row and the tile storage below it, above the spawn panel at the bottom.
    CameraViewpoint merge{{0.0f, 19.0f, -16.0f}, {0.0f, 0.0f, -4.4f}, 0.8f, Engine::Ease::InOutSine};
    /// The fight around the board; enemies walk in from the spawn ring at the sides.
    CameraViewpoint battle{{0.0f, 18.0f, -11.0f}, {0.0f, 0.0f, 1.0f}, 1.0f, Engine::Ease::InOutQuad};
};

/// Builds the camera areas "MergeCameraArea" (the starting one) and "BattleCameraArea", each with its
/// camera place and its glide (a direct-transition holder). The location scope's camera controller must
/// be able to inject them, so build them before the scope.
void BuildLocationCameraAreas(Engine::Scene& scene, const LocationCameraSettings& settings = {});

} // namespace Game::Scenes
