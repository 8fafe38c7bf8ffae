/*
 * Multiplies a small turn, scaled by the frame's delta time, onto the local rotation each frame; a
 * zero axis names no direction and is skipped.
 */
#include "ui/Widgets/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::UI {

void Rotator::Update() {
    if (Axis == Engine::Vector3::Zero()) {
        return;
    }
    Engine::Transform& turned = transform();
    turned.SetLocalRotation(turned.localRotation() *
                            Engine::Quaternion::AngleAxis(Speed * Engine::Time::deltaTime(), Axis));
}

} // namespace Game::UI
