#pragma once

#include "engine/core/Component.h"
#include "location/battlescreen/AnimationDurationPair.h"
#include "location/battlescreen/EventSubscriptions.h"

#include <memory>

namespace Engine {
class AudioClip;
}
namespace Game::Services {
class ISoundPlayer;
}

namespace Game::Location::BattleScreen {

class IBattleScreenController;

/// The short effects of a wave: a banner and a sound when it starts, and others when it is won or lost.
/// Sounds play through the scope's sound player when there is one; missing sounds and effects are
/// passed over.
class BattleUIFXController : public Engine::Component {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    AnimationDurationPair battleStartFX;
    AnimationDurationPair battleWinFX;
    AnimationDurationPair battleDefeatFX;
    Clip battleStartSound;
    Clip battleWinSound;
    Clip battleDefeatSound;

    ~BattleUIFXController() override;

    void Inject(Engine::DI::Container& container) override;

protected:
    void OnDestroy() override;

private:
    void OnBattleStart();
    void OnWaveBattleEnd(const bool& isBattleWin, const int& wave);
    void PlaySound(const Clip& clip);

    Services::ISoundPlayer* soundPlayer = nullptr;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
