#pragma once

#include "engine/core/math/Vector2.h"

namespace Engine::UI {
class Canvas;
}
namespace Game::Location::Resources {
class FlyingResourcesController;
class ResourcesInfoPanel;
} // namespace Game::Location::Resources

namespace Game::Scenes {

/// The designer values of the location's resource display (canvas units of a 1080 × 1920 canvas).
struct ResourcesDisplaySettings {
    /// The coin counter's top-left corner, from the canvas's top-left corner: below the wave counter of a
    /// battle.
    Engine::Vector2 coinsPanelPosition{24.0f, -345.0f};
    Engine::Vector2 coinsPanelSize{270.0f, 96.0f};
    /// The flying labels draw above every other screen, the end popups too.
    int flyingSortingOrder = 150;
};

struct ResourcesDisplayViews {
    Location::Resources::ResourcesInfoPanel* coinsPanel = nullptr;
    Location::Resources::FlyingResourcesController* flyingResources = nullptr;
};

/// The name of the flying resource label's template ("ResourceUI"), which the resources' info names.
inline constexpr const char* ResourceUITemplateName = "ResourceUI";

/// Registers the flying label's template with the runtime: the resource's picture and the amount.
void RegisterResourceUITemplate();

/// Builds the coin counter of the location (counting to every new amount) and, on a canvas of its own
/// above the other screens, the layer the resource labels fly in with its controller. The views receive
/// the resources controller, the resources' info and the camera's controller from the scene's scope.
ResourcesDisplayViews BuildResourcesDisplay(Engine::UI::Canvas& canvas,
                                            const ResourcesDisplaySettings& settings = {});

} // namespace Game::Scenes
