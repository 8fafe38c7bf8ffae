/*
 * Ties a BattleSpeed to the battle's events and to a clickable button. The battle start event
 * applies the speed and shows the object; the wave end event restores normal speed and hides it.
 * Clicks cycle the stored choice and refresh the label.
 */
#include "location/battlescreen/BattleSpeedButton.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "localization/LocalizeText.h"
#include "location/battlescreen/IBattleScreenController.h"
#include "logging/Log.h"

namespace Game::Location::BattleScreen {

using Logging::Log;
using Logging::LogTag;

void BattleSpeedButton::Inject(Engine::DI::Container& container) {
    // Drops earlier subscriptions so that a repeated Inject does not handle each event twice.
    subscriptions.Clear();
    auto& battle = container.Resolve<IBattleScreenController>();
    subscriptions.Add(battle.OnBattleStartEvent(), {this, &BattleSpeedButton::OnBattleStart});
    subscriptions.Add(battle.OnWaveBattleEndEvent(), {this, &BattleSpeedButton::OnWaveBattleEnd});
}

void BattleSpeedButton::Awake() {
    if (Engine::UI::Button* pressed = button.Get()) {
        pressed->onClick.AddListener(this, &BattleSpeedButton::OnSpeedButtonClick);
    } else {
        Log::TraceError(LogTag::UI, this, "Battle speed button is not set.");
    }
    ShowSpeed();
    // Follows the battle state rather than simply hiding, so a start event handled before Awake
    // keeps the button visible.
    gameObject().SetActive(speed.InBattle());
}

void BattleSpeedButton::OnDestroy() {
    subscriptions.Clear();
    if (Engine::UI::Button* pressed = button.Get()) {
        pressed->onClick.RemoveListener(this, &BattleSpeedButton::OnSpeedButtonClick);
    }
    // Brings the game back to one step per frame if the button goes away in mid-battle.
    speed.LeaveBattle();
}

void BattleSpeedButton::OnSpeedButtonClick() {
    speed.Cycle();
    ShowSpeed();
}

void BattleSpeedButton::OnBattleStart() {
    speed.EnterBattle();
    ShowSpeed();
    gameObject().SetActive(true);
}

void BattleSpeedButton::OnWaveBattleEnd(const bool& /*isBattleWin*/, const int& /*wave*/) {
    speed.LeaveBattle();
    gameObject().SetActive(false);
}

void BattleSpeedButton::ShowSpeed() {
    if (Localization::LocalizeText* text = label.Get()) {
        // Shows the player's choice, which can differ from the steps in use when a run speed is
        // set.
        text->SetArgument(0, speed.Chosen());
    }
}

} // namespace Game::Location::BattleScreen
