#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class AnimatorController;
class Transform;
} // namespace Engine

namespace Game::Menu {

/// What the upgrades tab's animator shows in its "Upgrade" state: the handler of the state's clip event,
/// which gives each target a short bounce.
class MenuUpgradeAnimation : public Engine::Component {
public:
    static constexpr const char* EventName = "OnUpgradeAnimation";
    static constexpr float PunchScale = 0.15f;
    static constexpr float PunchDuration = 0.4f;

    std::vector<Engine::Ref<Engine::Transform>> targets;

    /// The animator controller of the tab: "Idle" (the default) and "Upgrade", whose clip calls the
    /// handler as it starts and then returns to "Idle".
    static std::shared_ptr<Engine::AnimatorController> CreateController();

    /// The clip event: bounces every target.
    void OnUpgradeAnimation();

protected:
    void Awake() override;
};

} // namespace Game::Menu
