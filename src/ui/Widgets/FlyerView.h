#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Game::UI {

/// A gentle floating motion for decorative elements: every frame the element sits at its start place
/// plus `amplitudes` × sin(2π × (real time + a time offset) ÷ `duration`) plus `offset`. An element with
/// a layout rectangle floats in its anchored position (x and y only), any other in its local position.
class FlyerView : public Engine::Component {
public:
    Engine::Vector3 amplitudes{0.0f, 12.0f, 0.0f};
    Engine::Vector3 offset;
    float duration = 2.0f; ///< seconds per cycle
    /// Starts each element at a random point of its cycle, so that neighbours do not float in step.
    bool addRandomTimeOffset = false;

    float RandomTimeOffset() const { return randomTimeOffset; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 initialPos;
    float randomTimeOffset = 0.0f;
    bool started = false;
};

} // namespace Game::UI
