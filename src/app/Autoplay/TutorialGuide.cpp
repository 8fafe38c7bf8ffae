/*
 * Works out the next thing the tutorial wants by searching the scenes for its lessons and panels.
 * Read goes through them in a fixed order and the first match wins: an active limits window, then
 * each spawn panel's spawn and upgrade pointers, then a running merge lesson. A pointer counts
 * when it is shown and a pressable button lies under it; otherwise the search goes on. An empty
 * result means that nothing is asked.
 */
#include "app/Autoplay/TutorialGuide.h"

#include "economy/EconomySlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "location/limits/WarriorLimitsPanel.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "tutorial/MergeScenario.h"
#include "tutorial/UpgradeLimitScenario.h"
#include "ui/Widgets/ButtonView.h"

namespace Game::App {

namespace {

bool IsPressable(const Engine::UI::Button* button) {
    return button != nullptr && button->gameObject().activeInHierarchy() && button->interactable();
}

bool IsShown(const Engine::Transform* pointer) {
    return pointer != nullptr && pointer->gameObject().activeInHierarchy();
}

/// The pressable button whose rectangle holds the pointer's point (under a screen canvas a transform's
/// position is its screen point).
Engine::UI::Button* ButtonUnder(const Engine::SceneManager& scenes, const Engine::Transform& pointer) {
    const Engine::Vector3 at = pointer.position();
    for (auto* button : scenes.FindObjectsOfType<Engine::UI::Button>()) {
        const auto* rect = button->gameObject().GetComponent<Engine::UI::RectTransform>();
        // When rectangles overlap, the first match in the order of the scene search is taken.
        if (IsPressable(button) && rect != nullptr && rect->ContainsScreenPoint({at.x, at.y})) {
            return button;
        }
    }
    return nullptr;
}

// Each item of the price must be covered by itself, and an equal amount is enough: a price of 50
// and 5 against holdings of 60 and 4 fails on the second item. An empty price counts as not
// payable.
bool CanPay(const Economy::EconomySlot* wallet, const Location::Limits::WarriorLimitsPanel& panel) {
    if (wallet == nullptr || panel.isMaxLevel() || panel.CurrentPrice().empty()) {
        return false;
    }
    for (const auto& item : panel.CurrentPrice()) {
        if (wallet->GetResource(item.Id) < item.Value) {
            return false;
        }
    }
    return true;
}

TutorialGuide InLimitsWindow(const Location::Limits::WarriorsLimitsPopup& popup, bool lessonRunning,
                             const Economy::EconomySlot* wallet) {
    // If no panel can be paid during the lesson, control falls through to the close button, so the
    // bot does not wait in the window for coins.
    if (lessonRunning) {
        for (const auto& panel : popup.Panels()) {
            const UI::ButtonView* view = panel ? panel->upgradeButtonView.Get() : nullptr;
            if (view != nullptr && IsPressable(view->Button()) && CanPay(wallet, *panel)) {
                return {TutorialGuide::Ask::Tap, view->Button(), "tutorial-limits"};
            }
        }
    }
    for (auto* button : popup.gameObject().GetComponentsInChildren<Engine::UI::Button>()) {
        if (button->gameObject().name() == "CloseButton" && IsPressable(button)) {
            return {TutorialGuide::Ask::Tap, button, ""};
        }
    }
    return {};
}

} // namespace

TutorialGuide TutorialGuide::Read(const Engine::SceneManager& scenes, const Economy::EconomySlot* wallet) {
    bool limitLesson = false;
    for (const auto* lesson : scenes.FindObjectsOfType<Tutorial::UpgradeLimitScenario>()) {
        limitLesson |= lesson->IsRunning();
    }
    for (const auto* popup : scenes.FindObjectsOfType<Location::Limits::WarriorsLimitsPopup>()) {
        if (popup->IsActive()) {
            // Returns even when the window offers nothing to tap, so pointers and the merge lesson
            // are not considered while it is open.
            return InLimitsWindow(*popup, limitLesson, wallet);
        }
    }
    for (const auto* panel : scenes.FindObjectsOfType<Location::Spawn::SpawnUnitsPanel>()) {
        if (const Engine::Transform* pointer = panel->SpawnPointer(); IsShown(pointer)) {
            if (Engine::UI::Button* button = ButtonUnder(scenes, *pointer)) {
                return {Ask::Tap, button, "tutorial-spawn"};
            }
        }
        if (const Engine::Transform* pointer = panel->UpgradePointer(); IsShown(pointer)) {
            if (Engine::UI::Button* button = ButtonUnder(scenes, *pointer)) {
                return {Ask::Tap, button, "tutorial-upgrade"};
            }
        }
    }
    for (const auto* lesson : scenes.FindObjectsOfType<Tutorial::MergeScenario>()) {
        if (lesson->IsRunning()) {
            return {Ask::Merge, nullptr, "tutorial-merge"};
        }
    }
    return {};
}

} // namespace Game::App
