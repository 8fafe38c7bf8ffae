#pragma once

#include "engine/core/Component.h"
#include "engine/core/DelayedCallHandle.h"
#include "engine/core/Ref.h"
#include "location/battlescreen/EventSubscriptions.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::Location::BattleScreen {

/// The banner at a wave's end, "Wave 2 completed!" or "Battle defeated!", hidden again after
/// `ShowDuration` seconds of game time, or as soon as the end popup takes the screen, so no window ever
/// lies over it.
class EndBattleInfoLabel : public Engine::Component {
public:
    static constexpr float ShowDuration = 3.0f;

    Engine::Ref<Engine::UI::Text> infoLabel;

    ~EndBattleInfoLabel() override;

    void Inject(Engine::DI::Container& container) override;

    void ShowBattleLabel(const std::string& text);
    void DisableBattleLabel();

protected:
    void OnDestroy() override;

private:
    void OnWaveBattleEnd(const bool& isBattleWin, const int& wave);
    void OnShowBattleResult(const bool& isBattleWin);

    Engine::DelayedCallHandle pendingHide;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
