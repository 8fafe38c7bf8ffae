#pragma once

#include "engine/core/math/Vector2.h"
#include "progress/LocationState.h"
#include "scenes/battlescreen/BattleControlsBuilder.h"
#include "scenes/battlescreen/EntityInfoBarTemplate.h"

namespace Engine::UI {
class Canvas;
}
namespace Game::Location::BattleScreen {
class BattleEndPopup;
class BattleUIFXController;
class EndBattleInfoLabel;
class EntityInfoBarsOverlayHolder;
class LevelCompletePopup;
class PlayerUnitsPanel;
class StartBattleButton;
class WavePanel;
class WavesProgressPanel;
} // namespace Game::Location::BattleScreen

namespace Game::Scenes {

/// The designer values of the battle screen (canvas units of a 1080 × 1920 reference canvas).
struct BattleScreenSettings {
    /// Centre of the start button above the bottom edge, and its size.
    Engine::Vector2 startButtonPosition{0.0f, 560.0f};
    Engine::Vector2 startButtonSize{500.0f, 170.0f};
    /// Centre of the wave track below the top edge.
    float waveTrackInset = 110.0f;
    /// Centre of the units' health bar above the bottom edge.
    float unitsPanelInset = 230.0f;
    Progress::LocationState wavesProgressShownOn = Progress::LocationState::BattleInProgress;
    Progress::LocationState unitsShownOn = Progress::LocationState::BattleInProgress;
    float startBannerDuration = 1.2f;
    float winBannerDuration = 1.6f;
    float defeatBannerDuration = 1.6f;
    /// The end popups draw above the location's screens, the banners above every window.
    int popupSortingOrder = 100;
    int bannerSortingOrder = 2000;
    EntityInfoBarSettings infoBar;
    BattleControlsSettings controls;
};

/// The views the builder made; all are components of objects under the canvas, injected by the scene's
/// scope like every scene object.
struct BattleScreenViews {
    Location::BattleScreen::EntityInfoBarsOverlayHolder* infoBars = nullptr;
    Location::BattleScreen::WavePanel* wavePanel = nullptr;
    Location::BattleScreen::WavesProgressPanel* wavesProgressPanel = nullptr;
    Location::BattleScreen::PlayerUnitsPanel* playerUnitsPanel = nullptr;
    Location::BattleScreen::StartBattleButton* startBattleButton = nullptr;
    Location::BattleScreen::BattleUIFXController* effects = nullptr;
    Location::BattleScreen::EndBattleInfoLabel* endBattleInfoLabel = nullptr;
    Location::BattleScreen::BattleEndPopup* battleEndPopup = nullptr;
    Location::BattleScreen::LevelCompletePopup* levelCompletePopup = nullptr;
    BattleControlsViews controls;
};

/// Builds the battle screen under the location's screen canvas: the info bars over the entities
/// (first, so the rest draws over them), the wave track and counter at the top, the units' health and
/// the start button at the bottom, the end popups on a canvas of their own, and the wave banners in the
/// middle on a canvas above every window. Call it while building the scene, before its scope: the views
/// resolve IWaveController, IBattleStartController, Storage, BalanceContainer, DamageController,
/// BattleEntityController and IBattleScreenController (see RegisterBattleScreenServices), and use
/// IMergeShopController and ISoundPlayer when the scope has them.
BattleScreenViews BuildBattleScreen(Engine::UI::Canvas& canvas, const BattleScreenSettings& settings = {});

} // namespace Game::Scenes
