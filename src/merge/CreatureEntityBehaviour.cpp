/*
 * Switches a unit's model between two poses and enlarges its picture once according to level.
 * Awake finds the entity and applies the growth, Start prepares the rotations and begins following
 * the camera area, and Update moves the model to the pose that fits. The merge pose needs both the
 * merge area and a unit that is not in battle.
 */
#include "merge/CreatureEntityBehaviour.h"

#include "battle/BattleEntity.h"
#include "battle/EntityBaseStateMachine.h"
#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveController.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Game::Merge {

void CreatureEntityBehaviour::Inject(Engine::DI::Container& container) {
    cameraMove = container.TryResolve<Camera::CameraMoveController>();
}

void CreatureEntityBehaviour::Awake() {
    entity = GetComponent<Battle::BattleEntity>();
    // Needs the entity found just above; without it nothing grows.
    GrowWithLevel();
}

void CreatureEntityBehaviour::GrowWithLevel() {
    Engine::Transform* model = rotatableTransform.Get();
    auto* picture = model == nullptr ? nullptr : model->gameObject().GetComponent<Engine::SpriteRenderer>();
    if (picture == nullptr || entity == nullptr || entity->Level() <= 1) {
        return;
    }
    // With the default values, level 3 gives 1 + 0.15 * 2 = 1.3, and level 6 would give 1.75 but
    // stops at 1.6.
    const float scale = 1.0f + levelGrowth * static_cast<float>(entity->Level() - 1);
    // Multiplies the current size, so a second call would enlarge the picture again.
    picture->size = picture->size * std::min(scale, maxLevelScale);
}

void CreatureEntityBehaviour::Start() {
    // Converted once, so later changes to the two angle fields have no effect, unlike the offsets,
    // which Update reads each frame.
    notInMergeRotation = Engine::Quaternion::Euler(rotationNotInMerge);
    inMergeRotation = Engine::Quaternion::Euler(rotationInMerge);
    if (cameraMove == nullptr) {
        return;
    }
    // The area already active is read here, since the listener only hears of later changes.
    const Camera::CameraMoveArea* area = cameraMove->CurrentCameraMoveArea();
    isMerge = area != nullptr && area->AreaType() == Camera::CameraMoveAreaType::Merge;
    cameraMove->OnCameraMoveAreaTypeChangedEvent.AddListener(
        this, &CreatureEntityBehaviour::OnCameraMoveAreaTypeChanged);
}

void CreatureEntityBehaviour::OnCameraMoveAreaTypeChanged(const Camera::CameraMoveAreaType& type) {
    isMerge = type == Camera::CameraMoveAreaType::Merge;
}

void CreatureEntityBehaviour::Update() {
    Engine::Transform* model = rotatableTransform.Get();
    if (model == nullptr) {
        return;
    }
    const auto* stateMachine = entity == nullptr ? nullptr : entity->StateMachine();
    const bool inBattle = stateMachine != nullptr && stateMachine->EntityInBattle();
    const bool mergePose = isMerge && !inBattle;
    const Engine::Quaternion rotation = mergePose ? inMergeRotation : notInMergeRotation;
    // A frame of 0.02 s covers 0.2 of the remaining turn; from 0.1 s on, the clamp makes it snap.
    // The position below changes at once.
    const float factor = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 10.0f);
    model->SetLocalRotation(Engine::Quaternion::Slerp(model->localRotation(), rotation, factor));
    model->SetLocalPosition(mergePose ? localPositionOffsetInMerge : localPositionOffsetNotInMerge);
}

void CreatureEntityBehaviour::OnDestroy() {
    if (cameraMove != nullptr) {
        cameraMove->OnCameraMoveAreaTypeChangedEvent.RemoveListener(
            this, &CreatureEntityBehaviour::OnCameraMoveAreaTypeChanged);
    }
}

} // namespace Game::Merge
