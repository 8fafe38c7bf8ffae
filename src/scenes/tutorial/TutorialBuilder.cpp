#include "scenes/tutorial/TutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/StartBattleButton.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "merge/drag/MergeDragViewController.h"
#include "scenes/TranslatedLabel.h"
#include "scenes/battlescreen/BattleScreenBuilder.h"
#include "scenes/spawn/ArmyScreenBuilder.h"
#include "tutorial/MergeScenario.h"
#include "tutorial/SpawnScenario.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UpgradeLimitScenario.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/TooltipView.h"
#include "ui/Widgets/UiElements.h"

#include <string>
#include <string_view>

namespace Game::Scenes {
namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::GameObject;
using Engine::Vector2;

using namespace Game::UI::Pivots;
const Engine::Color HintColor{1.0f, 0.92f, 0.55f, 1.0f};
const Engine::Color Shade{0.0f, 0.0f, 0.0f, 0.55f};

/// A caption on a dark plate, a child of a pointer: it shows and hides with it. `pivot` of the plate sits
/// at `position` from the pointer's centre.
void Caption(Engine::Transform& pointer, std::string_view key, Vector2 pivot, Vector2 position, Vector2 size,
             float fontSize) {
    GameObject& plate = Elements::Rect("Caption", pointer, Centre, pivot, position, size);
    Elements::Image(plate, "", Pointer::Passes, Shade);
    GameObject& label = Elements::Stretched("Label", plate.transform(), 6.0f);
    TranslatedLabel(label, key, fontSize, Wrap::Words, HintColor);
}

/// The bubble that asks for a merge, between the power label and the board, right of the coin counter; its
/// first child bobs while it is shown.
UI::TooltipView& BuildMergeBubble(Engine::Transform& canvas) {
    GameObject& root =
        Elements::Rect("MergeTutorialTooltip", canvas, {0.5f, 0.796f}, Centre, {150, 0}, {720, 150});
    auto& tooltip = root.AddComponent<UI::TooltipView>();
    GameObject& bubble = Elements::Stretched("Bubble", root.transform());
    Elements::Image(bubble, "ui/spawn/tooltip", Pointer::Passes);
    GameObject& text = Elements::Stretched("Text", bubble.transform(), 22.0f);
    tooltip.label = &TranslatedLabel(text, Localization::TextKeys::TutorialMergeHint, 40.0f, Wrap::Words,
                                     Engine::Color::Black());
    root.SetActive(false);
    return tooltip;
}

template <class Scenario>
Scenario& AddScenario(GameObject& root, const char* name, int id, const BattleScreenViews& battle,
                      const ArmyScreenViews& army) {
    auto& scenario = GameObject::Create(name, &root.transform()).AddComponent<Scenario>();
    scenario.id = id;
    if (battle.startBattleButton != nullptr) {
        scenario.battleButton = battle.startBattleButton->startBattleButton;
    }
    scenario.spawnUnitsPanel = army.spawnUnitsPanel;
    return scenario;
}

} // namespace

Tutorial::TutorialController& BuildTutorial(Engine::UI::Canvas& canvas, const BattleScreenViews& battle,
                                            const ArmyScreenViews& army,
                                            Merge::MergeDragViewController* drag) {
    if (Location::Spawn::SpawnUnitsPanel* panel = army.spawnUnitsPanel) {
        if (Engine::Transform* pointer = panel->SpawnPointer()) {
            // Above the hand, between the start button and the spawn buttons, left of the party caption.
            Caption(*pointer, Localization::TextKeys::TutorialSpawnHint, Bottom, {-10, 208}, {340, 96},
                    32.0f);
        }
        if (Engine::Transform* pointer = panel->UpgradePointer()) {
            // Right of the hand, between the shop row and the start button, above the button's badge; wide
            // enough for the Russian text on one line.
            Caption(*pointer, Localization::TextKeys::TutorialUpgradeHint, {0.0f, 0.5f}, {70, 95}, {560, 60},
                    36.0f);
        }
    }
    UI::TooltipView& bubble = BuildMergeBubble(canvas.transform());

    GameObject& root = GameObject::Create("Tutorial");
    auto& controller = root.AddComponent<Tutorial::TutorialController>();
    controller.mergeDragViewController = drag;

    auto& spawn = AddScenario<Tutorial::SpawnScenario>(root, "SpawnScenario", 0, battle, army);
    auto& merge = AddScenario<Tutorial::MergeScenario>(root, "MergeScenario", 1, battle, army);
    merge.warriorsLimitsPopup = army.warriorsLimitsPopup;
    merge.tooltipView = bubble;
    merge.mergeDragViewController = drag;
    auto& upgrade =
        AddScenario<Tutorial::UpgradeLimitScenario>(root, "UpgradeLimitScenario", 2, battle, army);
    upgrade.popup = army.warriorsLimitsPopup;

    controller.scenarios = {spawn, merge, upgrade};
    return controller;
}

} // namespace Game::Scenes
