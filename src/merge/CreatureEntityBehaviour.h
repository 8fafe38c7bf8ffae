#pragma once

#include "camera/CameraMoveAreaType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Camera {
class CameraMoveController;
}

namespace Game::Merge {

/// Tilts a unit's model towards the camera and shifts it while the merge board is shown; in battle, or
/// away from the board, the model stands upright. Its picture grows with the unit's level (by
/// `levelGrowth` of its size per level above the first, at most to `maxLevelScale`), so a merged unit
/// stands out on the board.
class CreatureEntityBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> rotatableTransform;
    float levelGrowth = 0.15f;
    float maxLevelScale = 1.6f;
    Engine::Vector3 rotationNotInMerge{0.0f, 0.0f, 0.0f};
    Engine::Vector3 rotationInMerge{-30.0f, 0.0f, 0.0f};
    Engine::Vector3 localPositionOffsetNotInMerge;
    Engine::Vector3 localPositionOffsetInMerge;

    Engine::Transform* EntityTransform() const { return rotatableTransform.Get(); }
    bool IsMerge() const { return isMerge; }

    void Inject(Engine::DI::Container& container) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GrowWithLevel();
    void OnCameraMoveAreaTypeChanged(const Camera::CameraMoveAreaType& type);

    Battle::BattleEntity* entity = nullptr;
    Camera::CameraMoveController* cameraMove = nullptr;
    Engine::Quaternion notInMergeRotation;
    Engine::Quaternion inMergeRotation;
    bool isMerge = false;
};

} // namespace Game::Merge
