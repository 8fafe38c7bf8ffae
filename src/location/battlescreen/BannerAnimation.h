#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace Game::Location::BattleScreen {

/// The entrance of a banner or effect object, played on real time: it grows from `fromScale` to its
/// full size and, when its object has a canvas group, fades in over the same time.
class BannerAnimation : public Engine::Component {
public:
    float fromScale = 0.4f;
    float duration = 0.35f;
    Engine::Ease ease = Engine::Ease::OutBack;

    void Play();
};

} // namespace Game::Location::BattleScreen
