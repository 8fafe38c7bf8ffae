#pragma once

#include "engine/core/Component.h"

namespace Game::App {

/// Fixes the frame rate the game aims at as soon as it is created.
class DisplayInitializer : public Engine::Component {
public:
    static constexpr int FrameRate = 60;

protected:
    void Awake() override;
};

} // namespace Game::App
