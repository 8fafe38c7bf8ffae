#pragma once

#include "engine/core/Component.h"

namespace Game::Localization {

/// A language switch in its smallest form, for a button's click: English while the game speaks Russian,
/// Russian otherwise.
class Example : public Engine::Component {
public:
    void ToggleLanguage();
};

} // namespace Game::Localization
