/*
 * Moves the battle camera a little each update towards a position that frames the fighters. The
 * points to keep in view are gathered afresh, turned into a camera position by the framing code,
 * and approached by a share of the remaining distance. No target is remembered, so fighters
 * joining, leaving or moving count at once.
 */
#include "location/battlescreen/BattleCameraFollow.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/EntityBaseStateMachine.h"
#include "camera/CameraFraming.h"
#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveController.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"

#include <cmath>

namespace Game::Location::BattleScreen {

// Both are optional: without the camera controller Update does nothing, and without the entities
// there are no points to frame.
void BattleCameraFollow::Inject(Engine::DI::Container& container) {
    cameraMove = container.TryResolve<Camera::CameraMoveController>();
    entities = container.TryResolve<Battle::BattleEntityController>();
}

std::vector<Engine::Vector3> BattleCameraFollow::FramedPoints(const Engine::Camera& camera) const {
    std::vector<Engine::Vector3> points;
    if (entities == nullptr) {
        return points;
    }
    const Engine::Vector3 right = camera.transform().right();
    Engine::Vector3 sum = Engine::Vector3::Zero();
    int fighters = 0;
    for (const auto& value : entities->Entities()) {
        const Battle::BattleEntity* entity = value ? value->Value().Get() : nullptr;
        const Battle::EntityBaseStateMachine* machine = entity == nullptr ? nullptr : entity->StateMachine();
        if (machine == nullptr || !machine->EntityInBattle()) {
            continue;
        }
        const Engine::Vector3 feet = entity->transform().position();
        Camera::CameraFraming::AddStandingFigure(points, feet, right, fighterHalfWidth, fighterHeight);
        sum += feet;
        ++fighters;
    }
    // Returning no points avoids a division by zero and makes TryGetFramingPosition fail, so the
    // camera stays where it is.
    if (fighters == 0) {
        return points;
    }
    // The smallest frame: a square on the ground around the fighters' middle.
    const Engine::Vector3 middle = sum / static_cast<float>(fighters);
    // With the middle at x 2, z 3 and an extent of 5, the corners span x from -3 to 7 and z from
    // -2 to 8 at height 0. They keep the camera from closing in on a lone fighter.
    const float extent = minimumHalfExtent;
    for (const Engine::Vector3 corner :
         {Engine::Vector3{-extent, 0.0f, -extent}, Engine::Vector3{extent, 0.0f, -extent},
          Engine::Vector3{-extent, 0.0f, extent}, Engine::Vector3{extent, 0.0f, extent}}) {
        points.push_back(Engine::Vector3{middle.x, 0.0f, middle.z} + corner);
    }
    return points;
}

bool BattleCameraFollow::TryGetFramingPosition(const Engine::Camera& camera,
                                               Engine::Vector3& position) const {
    const std::vector<Engine::Vector3> points = FramedPoints(camera);
    if (points.empty()) {
        return false;
    }
    Camera::CameraFraming::Lens lens;
    lens.rotation = camera.transform().rotation();
    lens.fieldOfView = camera.fieldOfView;
    lens.aspect = camera.aspect();
    lens.area = framedArea;
    position = Camera::CameraFraming::Position(points, lens);
    return true;
}

void BattleCameraFollow::Update() {
    // During a transition the controller moves the camera itself; writing the position here too
    // would disturb its glide.
    if (cameraMove == nullptr || cameraMove->IsTransitioning()) {
        return;
    }
    const Camera::CameraMoveArea* area = cameraMove->CurrentCameraMoveArea();
    Engine::Camera* camera = cameraMove->Camera();
    if (area == nullptr || area->AreaType() != Camera::CameraMoveAreaType::Battle || camera == nullptr ||
        camera->orthographic) {
        return;
    }
    Engine::Vector3 target;
    if (!TryGetFramingPosition(*camera, target)) {
        return;
    }
    Engine::Transform& view = camera->transform();
    const Engine::Vector3 from = view.position();
    // Backing off (the target lies behind) is urgent: a fighter is about to leave the view.
    const bool widening = Engine::Vector3::Dot(target - from, view.forward()) < 0.0f;
    const float time = widening ? smoothTime * 0.5f : smoothTime;
    // The exponential makes the glide independent of the frame rate: two frames of 0.01 s leave
    // the same remainder as one of 0.02 s. At a time of 0.45 s, a frame of 0.045 s covers about
    // 9.5 % of the way. A time of zero or less jumps straight to the target and avoids the
    // division.
    const float step = time <= 0.0f ? 1.0f : 1.0f - std::exp(-Engine::Time::deltaTime() / time);
    view.SetPosition(from + (target - from) * step);
}

} // namespace Game::Location::BattleScreen
