#pragma once

#include "engine/core/math/Vector2.h"
#include "scenes/MenuScene.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Game::Location::BattleScreen {
class BattleSpeedButton;
class PausePanel;
} // namespace Game::Location::BattleScreen

namespace Game::Scenes {

/// The designer values of the battle's speed and pause controls (canvas units of the reference canvas).
struct BattleControlsSettings {
    /// Centres of the two round buttons, from the top right corner (below the settings gear), and their size.
    Engine::Vector2 pauseButtonPosition{-100.0f, -395.0f};
    Engine::Vector2 speedButtonPosition{-100.0f, -545.0f};
    float buttonSize = 130.0f;
    /// The pause panel draws above the end popups, below the windows it opens.
    int pausePanelSortingOrder = 500;
    std::string menuSceneName{MenuScene::Name};
};

struct BattleControlsViews {
    Location::BattleScreen::BattleSpeedButton* speedButton = nullptr;
    Location::BattleScreen::PausePanel* pausePanel = nullptr;
};

/// Builds the pause button and the speed button at the top right of the location's screen canvas, and the
/// pause panel (title, resume, settings, leave) on a canvas of its own.
BattleControlsViews BuildBattleControls(Engine::Transform& canvas,
                                        const BattleControlsSettings& settings = {});

} // namespace Game::Scenes
