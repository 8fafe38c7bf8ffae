#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "location/battlescreen/EventSubscriptions.h"
#include "progress/LocationState.h"

namespace Game::UI {
class ButtonView;
}
namespace Game::Progress {
class ProgressSlot;
}
namespace Game::Location::Waves {
class IWaveController;
class IBattleStartController;
} // namespace Game::Location::Waves

namespace Game::Location::BattleScreen {

/// The button that starts the next wave. It is shown only while the location waits for a battle, and,
/// while `autoEnable` is on, is interactable exactly when units stand on the board; with `autoEnable` off
/// (the tutorial's doing) it keeps whatever state it was given.
class StartBattleButton : public Engine::Component {
public:
    Engine::Ref<UI::ButtonView> startBattleButton;
    Progress::ProgressSlot* slot = nullptr;
    bool autoEnable = true;

    ~StartBattleButton() override;

    void Inject(Engine::DI::Container& container) override;

    void OnStartBattleButtonClick();

protected:
    void OnDestroy() override;

private:
    void OnAutoEnableChanged(const bool& value);
    void OnStartBattleButtonStateChanged(const bool& value);
    void OnLocationStateChanged(const Progress::LocationState& state);
    void StopListening();

    Waves::IWaveController* waveController = nullptr;
    Waves::IBattleStartController* battleStartController = nullptr;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
