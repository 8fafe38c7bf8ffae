#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/di/Implements.h"
#include "location/waves/IFlyingResources.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Game::Camera {
class CameraMoveController;
}
namespace Game::Economy {
class ResourcesInfo;
}

namespace Game::Location::Resources {

class ResourceUI;

/// The little resource labels that fly over the screen when resources are paid: each rises from where
/// the payment happened, then a coin flies on to the coin counter, which pulses as it arrives, and any
/// other resource shrinks away. Labels are copies of the resources' label template, made under
/// `resourcesParent`, and run on real time.
class FlyingResourcesController : public Engine::Component, public Waves::IFlyingResources {
public:
    using Interfaces = Engine::DI::Implements<Waves::IFlyingResources>;

    static constexpr const char* CoinResource = "coin";
    static constexpr float CoinDelay = 0.5f; ///< pause between rising and flying to the counter
    static constexpr float PanelPulseScale = 1.2f;
    static constexpr float PanelPulseDuration = 0.25f;

    /// The coin counter on the screen.
    Engine::Ref<Engine::Transform> coinsPanel;
    /// The screen layer the labels fly in.
    Engine::Ref<Engine::Transform> resourcesParent;
    float coinTime = 0.5f;
    /// The rise of a label, in the units of `resourcesParent`.
    Engine::Vector3 deltaUp{0.0f, 200.0f, 0.0f};

    void Inject(Engine::DI::Container& container) override;

    /// A label of `amount` of `resource` flying from a world point or object, seen through the camera.
    ResourceUI* Show(const std::string& resource, double amount, const Engine::Transform& from);
    ResourceUI* Show(const std::string& resource, double amount, Engine::Vector3 worldFrom);
    /// The same from a screen point, in pixels.
    ResourceUI* ShowFromScreen(const std::string& resource, double amount, Engine::Vector2 screenFrom);

    void ShowFlyingResource(const std::string& id, float amount, Engine::Vector3 worldFrom) override {
        Show(id, amount, worldFrom);
    }
    void ShowFlyingResourceFromScreen(const std::string& id, float amount,
                                      Engine::Vector2 screenFrom) override {
        ShowFromScreen(id, amount, screenFrom);
    }

private:
    void Fly(ResourceUI& label, bool isCoin, Engine::Vector3 start, Engine::Vector3 end);
    static void PulseCoinsPanel(Engine::Transform* panel);

    Engine::DI::Container* container = nullptr;
    const Economy::ResourcesInfo* resourcesInfo = nullptr;
    const Camera::CameraMoveController* cameraMove = nullptr;
};

} // namespace Game::Location::Resources
