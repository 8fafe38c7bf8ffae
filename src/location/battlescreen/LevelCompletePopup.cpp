/*
 * Fills and toggles the popup of a completed location and passes its button's click on to the
 * battle controller. Inject finds the controller and the optional icon table, hooks up the button
 * and leaves the popup hidden until Show is called. The click listener stays in place while the
 * popup is hidden.
 */
#include "location/battlescreen/LevelCompletePopup.h"

#include "balance/BalanceContainer.h"
#include "balance/UnitIconsInfo.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/IBattleScreenController.h"

namespace Game::Location::BattleScreen {

LevelCompletePopup::~LevelCompletePopup() {
    StopListening();
}

void LevelCompletePopup::Inject(Engine::DI::Container& container) {
    // Removing the listener first keeps a second Inject from making one click report the level
    // twice.
    StopListening();
    battle = &container.Resolve<IBattleScreenController>();
    const auto* balance = container.TryResolve<Balance::BalanceContainer>();
    // Without balance data the icon table stays null; Show then still opens the popup but leaves
    // the icon alone.
    unitIcons = balance == nullptr ? nullptr : balance->Get<Balance::UnitIconsInfo>();
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.AddListener(this, &LevelCompletePopup::OnClick);
    }
    Hide();
}

void LevelCompletePopup::Show(const std::vector<std::string>& collections) {
    gameObject().SetActive(true);
    const bool hasNew = !collections.empty();
    if (Engine::UI::Text* label = newWarriorLabel.Get()) {
        label->gameObject().SetActive(hasNew);
    }
    if (Engine::GameObject* panel = newWarriorPanel.Get()) {
        panel->SetActive(hasNew);
    }
    if (!hasNew || unitIcons == nullptr) {
        return;
    }
    if (Engine::UI::Image* icon = newWarriorIcon.Get()) {
        // Only the first collection is pictured. If the table has no icon for it, the image keeps
        // the sprite it had.
        if (const std::optional<std::string> sprite = unitIcons->GetUnitIcon(collections.front())) {
            icon->sprite = *sprite;
        }
    }
}

void LevelCompletePopup::Hide() {
    gameObject().SetActive(false);
}

void LevelCompletePopup::OnClick() {
    // The controller is set before the listener is added, so a click cannot arrive while it is
    // null; a direct call needs Inject first.
    battle->OnLevelDoneHandler();
}

void LevelCompletePopup::OnDestroy() {
    StopListening();
}

void LevelCompletePopup::StopListening() {
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.RemoveListener(this, &LevelCompletePopup::OnClick);
    }
}

} // namespace Game::Location::BattleScreen
