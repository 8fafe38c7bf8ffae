#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Game::UI {

/// Turns its object about its own position, `Speed` degrees per second about `Axis` (its own axes).
class Rotator : public Engine::Component {
public:
    Engine::Vector3 Axis{0.0f, 0.0f, 1.0f};
    float Speed = 90.0f;

protected:
    void Update() override;
};

} // namespace Game::UI
