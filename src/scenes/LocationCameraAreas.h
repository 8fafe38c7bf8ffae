#pragma once

#include "engine/core/Camera.h"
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

/// How the battle camera frames the fight (see BattleCameraFollow).
struct BattleFramingSettings {
    /// Viewport fractions left free by the wave track and counter at the top and the units' health at
    /// the bottom.
    Engine::Rect framedArea{0.04f, 0.17f, 0.92f, 0.62f};
    float fighterHalfWidth = 0.8f;
    float fighterHeight = 2.6f;
    float minimumHalfExtent = 5.0f;
    float smoothTime = 0.45f;
    /// The camera arrives framing the ground out to this distance from the board's middle: the far side
    /// of the enemies' spawn ring (radius 10 ± 1).
    float arrivalRadius = 11.0f;
    float screenAspect = 540.0f / 960.0f;
    float fieldOfView = 60.0f;
};

/// The designer values of the two camera areas, for the portrait 540 × 960 screen.
struct LocationCameraSettings {
    /// The whole board, the shop row and the tile storage below it, above the spawn panel at the bottom.
    CameraViewpoint merge{{0.0f, 19.0f, -16.0f}, {0.0f, 0.0f, -4.4f}, 0.8f, Engine::Ease::InOutSine};
    /// The fight around the board: the camera looks the way from `position` to `lookAt`, from the place
    /// that frames the whole spawn ring; from there it follows the fight.
    CameraViewpoint battle{{0.0f, 18.0f, -11.0f}, {0.0f, 0.0f, 1.0f}, 1.0f, Engine::Ease::InOutQuad};
    BattleFramingSettings battleFraming;
};

/// The battle area's camera place: turned as `settings.battle`, placed so the spawn ring's ground and the
/// fighters standing on it are inside the framed part of the screen.
Engine::Vector3 BattleArrivalPosition(const LocationCameraSettings& settings);

/// Builds the camera areas "MergeCameraArea" (the starting one) and "BattleCameraArea", each with its
/// camera place and its glide (a direct-transition holder); the battle area also carries the
/// BattleCameraFollow that frames the fight. The location scope's camera controller must be able to
/// inject them, so build them before the scope.
void BuildLocationCameraAreas(Engine::Scene& scene, const LocationCameraSettings& settings = {});

} // namespace Game::Scenes
