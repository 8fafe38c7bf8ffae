#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "location/battlescreen/BattleSpeed.h"
#include "location/battlescreen/EventSubscriptions.h"

namespace Engine::UI {
class Button;
}
namespace Game::Localization {
class LocalizeText;
}

namespace Game::Location::BattleScreen {

class IBattleScreenController;

/// The button that cycles the battle's speed (×1, ×2, ×4) and shows the chosen one. It is shown from the
/// start of a battle to the end of its wave, the time the speed holds.
class BattleSpeedButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> button;
    /// The label with the speed as its argument 0.
    Engine::Ref<Localization::LocalizeText> label;

    void Inject(Engine::DI::Container& container) override;

    void OnSpeedButtonClick();
    const BattleSpeed& Speed() const { return speed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleStart();
    void OnWaveBattleEnd(const bool& isBattleWin, const int& wave);
    void ShowSpeed();

    BattleSpeed speed;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
