#pragma once

#include "engine/core/math/Vector2.h"

#include <deque>

namespace Engine {
class EventSystem;
}

namespace Game::App {

/// Pointer gestures played out over frames, one step per frame, into the same input entry the window
/// feeds: a tap is a press and a release; a drag is a press, a few moves towards the target (more than
/// the drag threshold) and a release there. Screen pixels, origin bottom-left.
class PointerGestures {
public:
    /// Frames a drag takes between its press and its release.
    static constexpr int DragMoveFrames = 8;

    void Tap(Engine::Vector2 screen);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);

    /// Hands the next step, if any, to `input`; call once per frame.
    void Feed(Engine::EventSystem& input);
    bool IsIdle() const { return steps.empty(); }
    void Clear() { steps.clear(); }

private:
    enum class Action { Down, Move, Up };
    struct Step {
        Action action;
        Engine::Vector2 position;
    };

    std::deque<Step> steps;
};

} // namespace Game::App
