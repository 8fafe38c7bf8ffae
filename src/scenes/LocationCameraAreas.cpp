/*
 * Creates the merge and battle camera areas, each an object with a child marking where the camera
 * stands. The merge viewpoint is used as given, while the battle position is computed from the
 * figures to be framed, keeping only the configured direction. The battle area also gets the
 * component that follows the fight, fed from the same framing settings.
 */
#include "scenes/LocationCameraAreas.h"

#include "camera/CameraFraming.h"
#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveAreaDirectTransitionHolder.h"
#include "camera/StartingCameraMoveArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "location/battlescreen/BattleCameraFollow.h"

#include <cmath>
#include <string>
#include <vector>

namespace Game::Scenes {
namespace {

using Camera::CameraMoveAreaType;

Engine::GameObject& BuildArea(Engine::Scene& scene, const std::string& name, CameraMoveAreaType type,
                              const CameraViewpoint& viewpoint) {
    Engine::GameObject& object = scene.CreateGameObject(name);
    Engine::GameObject& place = Engine::GameObject::Create("CameraPlace", &object.transform());
    place.transform().SetPosition(viewpoint.position);
    // The place must be positioned first, because the direction to the target depends on where it
    // stands.
    place.transform().LookAt(viewpoint.lookAt);

    auto& area = object.AddComponent<Camera::CameraMoveArea>();
    area.areaType = type;
    area.areaCameraPlace = Engine::Ref<Engine::Transform>(place.transform());
    auto& holder = object.AddComponent<Camera::CameraMoveAreaDirectTransitionHolder>();
    holder.movementDuration = viewpoint.movementDuration;
    holder.movementEase = viewpoint.movementEase;
    return object;
}

} // namespace

// Places 24 standing figures on a circle, 15 degrees apart, and asks CameraFraming for the
// position that frames them. The default radius 11 is the spawn ring's outer edge (10 plus half of
// 2), so a change to the ring in LocationArenaSettings needs the same change here.
Engine::Vector3 BattleArrivalPosition(const LocationCameraSettings& settings) {
    const BattleFramingSettings& framing = settings.battleFraming;
    Camera::CameraFraming::Lens lens;
    lens.rotation = Engine::Quaternion::LookRotation(settings.battle.lookAt - settings.battle.position);
    lens.fieldOfView = framing.fieldOfView;
    lens.aspect = framing.screenAspect;
    lens.area = framing.framedArea;
    // The figures' half width is laid along the camera's right.
    const Engine::Vector3 right = lens.rotation * Engine::Vector3::Right();
    std::vector<Engine::Vector3> points;
    constexpr int Steps = 24;
    for (int i = 0; i < Steps; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * Engine::Mathf::Pi / static_cast<float>(Steps);
        const Engine::Vector3 feet{framing.arrivalRadius * std::cos(angle), 0.0f,
                                   framing.arrivalRadius * std::sin(angle)};
        Camera::CameraFraming::AddStandingFigure(points, feet, right, framing.fighterHalfWidth,
                                                 framing.fighterHeight);
    }
    return Camera::CameraFraming::Position(points, lens);
}

void BuildLocationCameraAreas(Engine::Scene& scene, const LocationCameraSettings& settings) {
    BuildArea(scene, "MergeCameraArea", CameraMoveAreaType::Merge, settings.merge)
        .AddComponent<Camera::StartingCameraMoveArea>();
    CameraViewpoint battle = settings.battle;
    battle.position = BattleArrivalPosition(settings);
    // Moves the target along with the camera so the view direction stays as configured: by default
    // (0, -18, 12), wherever the position ends up.
    battle.lookAt = battle.position + (settings.battle.lookAt - settings.battle.position);
    Engine::GameObject& area = BuildArea(scene, "BattleCameraArea", CameraMoveAreaType::Battle, battle);
    const BattleFramingSettings& framing = settings.battleFraming;
    auto& follow = area.AddComponent<Location::BattleScreen::BattleCameraFollow>();
    follow.framedArea = framing.framedArea;
    follow.fighterHalfWidth = framing.fighterHalfWidth;
    follow.fighterHeight = framing.fighterHeight;
    follow.minimumHalfExtent = framing.minimumHalfExtent;
    follow.smoothTime = framing.smoothTime;
}

} // namespace Game::Scenes
