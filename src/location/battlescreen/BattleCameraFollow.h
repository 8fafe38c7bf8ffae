#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"

#include <vector>

namespace Game::Battle {
class BattleEntityController;
}
namespace Game::Camera {
class CameraMoveController;
}

namespace Game::Location::BattleScreen {

/// Keeps the whole fight in view: once the camera has arrived at the battle area it moves, keeping its
/// turn, so that every fighter in battle (its feet, the top of its picture with the health bar, both
/// sides of its body) lies inside `framedArea` of the screen, the part the battle's panels leave free.
/// It never comes closer than to frame `minimumHalfExtent` around the fighters' middle, and it glides:
/// the camera closes `1 − e^(−Δt / smoothTime)` of the way each frame (twice as fast when a fighter
/// would leave the view). The glides between the areas stay the camera controller's.
class BattleCameraFollow : public Engine::Component {
public:
    /// Viewport fractions: the top holds the wave track and counter, the bottom the units' health.
    Engine::Rect framedArea{0.04f, 0.17f, 0.92f, 0.62f};
    float fighterHalfWidth = 0.8f; ///< World units, each side of a fighter.
    float fighterHeight = 2.6f;    ///< World units from the feet to over the health bar.
    float minimumHalfExtent = 5.0f;
    float smoothTime = 0.45f; ///< Seconds.

    void Inject(Engine::DI::Container& container) override;

    /// The camera position that frames the fighters in battle now; false when none is in battle.
    bool TryGetFramingPosition(const Engine::Camera& camera, Engine::Vector3& position) const;

protected:
    void Update() override;

private:
    /// The points a fighter must keep in view, and those of the smallest frame around the fight.
    std::vector<Engine::Vector3> FramedPoints(const Engine::Camera& camera) const;

    Camera::CameraMoveController* cameraMove = nullptr;
    Battle::BattleEntityController* entities = nullptr;
};

} // namespace Game::Location::BattleScreen
