/*
 * Builds the back key object of a scene and fills in what it does. The quitting variant sets only
 * the fallback, while the location variant adds an ordered list of steps, each returning whether
 * it used the key. The steps hold Refs and look their target up at every press, so a missing popup
 * or panel counts as not using the key.
 */
#include "scenes/BackKeyBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/battlescreen/LevelCompletePopup.h"
#include "location/battlescreen/PausePanel.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "scenes/battlescreen/BattleScreenBuilder.h"
#include "scenes/spawn/ArmyScreenBuilder.h"
#include "ui/Modals/BackKey.h"

namespace Game::Scenes {

namespace {

UI::BackKey& BuildBackKey(Engine::Scene& scene) {
    return scene.CreateGameObject("BackKey").AddComponent<UI::BackKey>();
}

/// True while `component`'s object is shown.
template <class T>
bool Shown(const Engine::Ref<T>& component) {
    const T* live = component.Get();
    return live != nullptr && live->gameObject().activeInHierarchy();
}

} // namespace

UI::BackKey& BuildQuittingBackKey(Engine::Scene& scene) {
    UI::BackKey& key = BuildBackKey(scene);
    key.otherwise = [] { Engine::Application::Quit(); };
    return key;
}

UI::BackKey& BuildLocationBackKey(Engine::Scene& scene, const BattleScreenViews& battle,
                                  const ArmyScreenViews& army) {
    UI::BackKey& key = BuildBackKey(scene);
    const Engine::Ref<Location::Limits::WarriorsLimitsPopup> limits(army.warriorsLimitsPopup);
    key.steps.emplace_back([limits] {
        Location::Limits::WarriorsLimitsPopup* popup = limits.Get();
        if (popup == nullptr || !popup->IsActive()) {
            return false;
        }
        popup->OnCloseClick();
        return true;
    });
    const Engine::Ref<Location::BattleScreen::PausePanel> pause(battle.controls.pausePanel);
    // The open pause panel lies over the end popups.
    key.steps.emplace_back([pause] {
        Location::BattleScreen::PausePanel* panel = pause.Get();
        return panel != nullptr && panel->IsPaused() && panel->OnBackKey();
    });
    const Engine::Ref<Location::BattleScreen::BattleEndPopup> endPopup(battle.battleEndPopup);
    const Engine::Ref<Location::BattleScreen::LevelCompletePopup> completePopup(battle.levelCompletePopup);
    // Returns true without doing anything, so a shown end popup keeps the press from reaching the
    // step that opens the pause panel. With the panel open over an end popup, the step above gets
    // the key first.
    key.steps.emplace_back([endPopup, completePopup] { return Shown(endPopup) || Shown(completePopup); });
    // Calls the same OnBackKey as the earlier step but without asking IsPaused, so it also serves
    // the closed panel. It has to stay behind the end popup step.
    key.steps.emplace_back([pause] {
        Location::BattleScreen::PausePanel* panel = pause.Get();
        return panel != nullptr && panel->OnBackKey();
    });
    return key;
}

} // namespace Game::Scenes
