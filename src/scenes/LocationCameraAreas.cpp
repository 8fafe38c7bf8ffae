#include "scenes/LocationCameraAreas.h"

#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveAreaDirectTransitionHolder.h"
#include "camera/StartingCameraMoveArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <string>

namespace Game::Scenes {
namespace {

using Camera::CameraMoveAreaType;

Engine::GameObject& BuildArea(Engine::Scene& scene, const std::string& name, CameraMoveAreaType type,
                              const CameraViewpoint& viewpoint) {
    Engine::GameObject& object = scene.CreateGameObject(name);
    Engine::GameObject& place = Engine::GameObject::Create("CameraPlace", &object.transform());
    place.transform().SetPosition(viewpoint.position);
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

void BuildLocationCameraAreas(Engine::Scene& scene, const LocationCameraSettings& settings) {
    BuildArea(scene, "MergeCameraArea", CameraMoveAreaType::Merge, settings.merge)
        .AddComponent<Camera::StartingCameraMoveArea>();
    BuildArea(scene, "BattleCameraArea", CameraMoveAreaType::Battle, settings.battle);
}

} // namespace Game::Scenes
