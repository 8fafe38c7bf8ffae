#pragma once

#include "engine/core/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Game::Merge {
class RerollMergeShopButton;
}

namespace Game::Scenes {

/// Where the shop's reroll button sits on its canvas (units of a 1080 × 1920 reference canvas).
struct RerollShopButtonSettings {
    /// Anchor and pivot on the canvas: by default the bottom-right corner.
    Engine::Vector2 anchor{1.0f, 0.0f};
    Engine::Vector2 anchoredPosition{-40.0f, 560.0f};
    Engine::Vector2 size{220.0f, 150.0f};
};

/// Builds the paid reroll of the shop, "RerollShopButton", under `canvas` (the location's screen canvas,
/// or any object below it): the reroll component and its ButtonView on an object that always stays active,
/// the button with its translated "Reroll" header and "<sprite name=coin>5" price on a child that the button
/// hides outside the wait for the battle. It receives its collaborators (storage, resources, the units
/// controller) when the location scope injects the scene.
Merge::RerollMergeShopButton& BuildRerollShopButton(Engine::Transform& canvas,
                                                    const RerollShopButtonSettings& settings = {});

} // namespace Game::Scenes
