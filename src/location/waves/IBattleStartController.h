#pragma once

#include "reactive/IReadOnlyReactive.h"
#include "reactive/ReactiveValue.h"

namespace Game::Battle::Controller {

/// What the start button needs of the battle: whether units stand on the board, and whether the button
/// follows that (the tutorial switches the following off and on).
class IBattleStartController {
public:
    virtual ~IBattleStartController() = default;

    virtual Vantorix::Helpers::Reactive::ReactiveValue<bool>& AutoEnableStartBattleButton() = 0;
    virtual Vantorix::Helpers::Reactive::IReadOnlyReactive<bool>& StartBattleButtonState() = 0;
};

} // namespace Game::Battle::Controller
