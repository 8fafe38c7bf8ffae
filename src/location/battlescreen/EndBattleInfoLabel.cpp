/*
 * Shows a short text when a wave ends and takes it away by timer or when the battle result
 * appears. Both paths end in DisableBattleLabel, and one handle tracks the pending timer so that
 * at most one is waiting. Teardown cancels that timer as well as the subscriptions.
 */
#include "location/battlescreen/EndBattleInfoLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/IBattleScreenController.h"

namespace Game::Location::BattleScreen {

EndBattleInfoLabel::~EndBattleInfoLabel() {
    pendingHide.Cancel();
    subscriptions.Clear();
}

void EndBattleInfoLabel::Inject(Engine::DI::Container& container) {
    subscriptions.Clear();
    auto& battle = container.Resolve<IBattleScreenController>();
    subscriptions.Add(battle.OnWaveBattleEndEvent(), {this, &EndBattleInfoLabel::OnWaveBattleEnd});
    subscriptions.Add(battle.OnShowBattleResultEvent(), {this, &EndBattleInfoLabel::OnShowBattleResult});
    // Starts hidden, whatever state the label's object was set up in.
    DisableBattleLabel();
}

void EndBattleInfoLabel::ShowBattleLabel(const std::string& text) {
    Engine::UI::Text* label = infoLabel.Get();
    if (label == nullptr) {
        return;
    }
    label->text = text;
    label->gameObject().SetActive(true);
    // Restarts the full duration. Without this, a text shown at 0 s and another at 2 s would both
    // vanish at 3 s; now the second stays until 5 s.
    pendingHide.Cancel();
    // Captures a handle instead of a raw pointer, so the call does nothing if the component is
    // gone by then.
    pendingHide = Engine::DelayedCall(ShowDuration, [self = Engine::Ref<EndBattleInfoLabel>(this)] {
        if (self) {
            self->DisableBattleLabel();
        }
    });
}

void EndBattleInfoLabel::DisableBattleLabel() {
    pendingHide.Cancel();
    if (Engine::UI::Text* label = infoLabel.Get()) {
        label->gameObject().SetActive(false);
    }
}

void EndBattleInfoLabel::OnDestroy() {
    pendingHide.Cancel();
    subscriptions.Clear();
}

void EndBattleInfoLabel::OnWaveBattleEnd(const bool& isBattleWin, const int& wave) {
    // The wave number goes into the victory text only; the defeat text takes no argument.
    ShowBattleLabel(
        isBattleWin ? Localization::Localizator::Format(Localization::TextKeys::BattleWaveCompleted, {wave})
                    : Localization::Localizator::Get(Localization::TextKeys::BattleLost));
}

void EndBattleInfoLabel::OnShowBattleResult(const bool& /*isBattleWin*/) {
    DisableBattleLabel();
}

} // namespace Game::Location::BattleScreen
