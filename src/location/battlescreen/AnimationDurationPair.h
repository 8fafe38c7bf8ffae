#pragma once

#include "engine/core/DelayedCallHandle.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game::Location::BattleScreen {

/// An effect object and how long it stays: Play() shows it, starts the animation found on it or below
/// it, and hides it again `Duration` seconds of real time later.
struct AnimationDurationPair {
    Engine::Ref<Engine::GameObject> animation;
    float Duration = 1.0f;

    /// A second Play() before the first one ended restarts the time.
    void Play();
    void Hide();

private:
    Engine::DelayedCallHandle pendingHide;
};

} // namespace Game::Location::BattleScreen
