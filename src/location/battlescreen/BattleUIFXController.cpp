/*
 * Plays a sound and an effect when a battle starts and when its wave ends, choosing the win or
 * defeat pair from the event's flag. Inject hides the effects and subscribes; OnDestroy and the
 * destructor both unsubscribe, so no event reaches a dead component.
 */
#include "location/battlescreen/BattleUIFXController.h"

#include "engine/di/Container.h"
#include "location/battlescreen/IBattleScreenController.h"
#include "services/audio/ISoundPlayer.h"

namespace Game::Location::BattleScreen {

BattleUIFXController::~BattleUIFXController() {
    subscriptions.Clear();
}

void BattleUIFXController::Inject(Engine::DI::Container& container) {
    subscriptions.Clear();
    // Sound is optional and may resolve to null, while the battle controller below is required.
    soundPlayer = container.TryResolve<Services::ISoundPlayer>();
    auto& battle = container.Resolve<IBattleScreenController>();
    // Hidden before subscribing, so nothing shows until an event plays it.
    battleStartFX.Hide();
    battleWinFX.Hide();
    battleDefeatFX.Hide();
    subscriptions.Add(battle.OnBattleStartEvent(), {this, &BattleUIFXController::OnBattleStart});
    subscriptions.Add(battle.OnWaveBattleEndEvent(), {this, &BattleUIFXController::OnWaveBattleEnd});
}

void BattleUIFXController::OnDestroy() {
    subscriptions.Clear();
}

void BattleUIFXController::OnBattleStart() {
    PlaySound(battleStartSound);
    battleStartFX.Play();
}

void BattleUIFXController::OnWaveBattleEnd(const bool& isBattleWin, const int& /*wave*/) {
    if (isBattleWin) {
        PlaySound(battleWinSound);
        battleWinFX.Play();
    } else {
        PlaySound(battleDefeatSound);
        battleDefeatFX.Play();
    }
}

void BattleUIFXController::PlaySound(const Clip& clip) {
    // Either a missing clip or a missing player makes this a silent no-op; the effect still plays.
    if (clip && soundPlayer != nullptr) {
        soundPlayer->PlaySound(clip);
    }
}

} // namespace Game::Location::BattleScreen
