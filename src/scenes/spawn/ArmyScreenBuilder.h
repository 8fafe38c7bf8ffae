#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace Engine::DI {
class ContainerBuilder;
}
namespace Engine::UI {
class Canvas;
}
namespace Game::Location::Limits {
class WarriorsLimitsPopup;
class WarriorsLimitUpgradeButton;
} // namespace Game::Location::Limits
namespace Game::Location::Spawn {
class PartyLimitUpgradeButton;
class PowerMergePanel;
class SpawnUnitsPanel;
} // namespace Game::Location::Spawn

namespace Game::Scenes {

/// The designer values of the army screens (canvas units of a 1080 × 1920 reference canvas).
struct ArmyScreenSettings {
    /// The row of spawn buttons: button size, gap, and the row's bottom edge above the screen's.
    float spawnButtonSize = 250.0f;
    float spawnButtonSpacing = 24.0f;
    float spawnButtonsInset = 40.0f;
    /// Centre of the party bar above the bottom edge, and its size; the caption sits above it.
    float partyBarInset = 345.0f;
    Engine::Vector2 partyBarSize{640.0f, 40.0f};
    Engine::Color defaultPartyColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color maxPartyColor{1.0f, 0.35f, 0.3f, 1.0f};
    /// Centre of the power label below the top edge.
    float powerLabelInset = 250.0f;
    /// Bottom-left corner of the button that opens the unit limits, and its size.
    Engine::Vector2 limitsButtonPosition{40.0f, 560.0f};
    Engine::Vector2 limitsButtonSize{220.0f, 150.0f};
    /// Bottom-right corner of the button that raises the party limit (offset from the bottom-right corner of
    /// the canvas: right of the party bar, below the shop's reroll), and its size.
    Engine::Vector2 partyLimitButtonPosition{-14.0f, 292.0f};
    Engine::Vector2 partyLimitButtonSize{196.0f, 116.0f};
    /// The unit limits popup draws on a canvas of its own above the location's screens.
    int popupSortingOrder = 60;
};

/// The views the builder made; all are components of objects under the canvases, injected by the
/// scene's scope like every scene object.
struct ArmyScreenViews {
    Location::Spawn::SpawnUnitsPanel* spawnUnitsPanel = nullptr;
    Location::Spawn::PowerMergePanel* powerMergePanel = nullptr;
    Location::Limits::WarriorsLimitsPopup* warriorsLimitsPopup = nullptr;
    Location::Limits::WarriorsLimitUpgradeButton* warriorsLimitUpgradeButton = nullptr;
    Location::Spawn::PartyLimitUpgradeButton* partyLimitUpgradeButton = nullptr;
};

/// Builds the army screens under the location's screen canvas: the spawn panel at the bottom (a row of
/// one button per unit kind, which the panel makes from the "SpawnUnitButton" template when it starts,
/// with the party bar and caption above it and the tutorial's spawn pointer), the power label at the
/// top, the unit limits button at the bottom left (with its marker and the upgrade pointer), the party
/// limit button at the bottom right, and the
/// unit limits popup, hidden, on a canvas of its own (its rows come from the "WarriorLimitsPanel"
/// template). Registers both templates. Call it while building the scene, before its scope: the views
/// resolve Storage, BalanceContainer, ResourcesController, IMergeUnitsController,
/// MergeGridUnitsController, MergeGridViewController and BattleController, and ISoundPlayer when
/// the scope has it.
ArmyScreenViews BuildArmyScreen(Engine::UI::Canvas& canvas, const ArmyScreenSettings& settings = {});

/// Registers the spawn panel and the unit limits popup as scene components of the location scope, for
/// the tutorial, which watches both.
void RegisterArmyScreenViews(Engine::DI::ContainerBuilder& builder, const ArmyScreenViews& views);

} // namespace Game::Scenes
