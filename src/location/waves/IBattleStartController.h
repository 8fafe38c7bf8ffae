#pragma once

#include "reactive/IReadOnlyReactive.h"
#include "reactive/ReactiveValue.h"

namespace Game::Location::Waves {

/// What the start button needs of the battle: whether units stand on the board, and whether the button
/// follows that (the tutorial switches the following off and on).
class IBattleStartController {
public:
    virtual ~IBattleStartController() = default;

    virtual Reactive::ReactiveValue<bool>& AutoEnableStartBattleButton() = 0;
    virtual Reactive::IReadOnlyReactive<bool>& StartBattleButtonState() = 0;
};

} // namespace Game::Location::Waves
