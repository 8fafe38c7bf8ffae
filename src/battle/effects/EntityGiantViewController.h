#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Game::Battle {

/// The Giant buff on a unit: its model grows over one second (the extra hit points come through the
/// hit-point formula).
class EntityGiantViewController : public Engine::Component {
public:
    static constexpr const char* ModelChildName = "Model";
    static constexpr float GrowDuration = 1.0f;

    void SetParams(float entitySizeMultiplier);

    /// The model that grows: the entity's child named "Model" unless set before the component wakes.
    Engine::Ref<Engine::Transform> rotatableTransform;

protected:
    void Awake() override;

private:
    Engine::Vector3 cachedLocalScale = Engine::Vector3::One();
};

} // namespace Game::Battle
