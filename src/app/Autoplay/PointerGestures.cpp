/*
 * Turns taps and drags into a queue of pointer steps that Feed plays back first in, first out, so
 * gestures queued together run one after another.
 */
#include "app/Autoplay/PointerGestures.h"

#include "engine/input/EventSystem.h"

namespace Game::App {

void PointerGestures::Tap(Engine::Vector2 screen) {
    steps.push_back({Action::Move, screen});
    steps.push_back({Action::Down, screen});
    steps.push_back({Action::Up, screen});
}

void PointerGestures::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    steps.push_back({Action::Move, from});
    steps.push_back({Action::Down, from});
    // The count starts at 1 because the press already sits at `from`: t runs 0.125, 0.25 and so on
    // to 1, so the pointer reaches `to` before the release.
    for (int i = 1; i <= DragMoveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(DragMoveFrames);
        steps.push_back({Action::Move, from + (to - from) * t});
    }
    steps.push_back({Action::Up, to});
}

void PointerGestures::Feed(Engine::EventSystem& input) {
    if (steps.empty()) {
        return;
    }
    const Step step = steps.front();
    steps.pop_front();
    switch (step.action) {
    case Action::Down:
        input.PointerDown(step.position);
        break;
    case Action::Move:
        input.PointerMove(step.position);
        break;
    case Action::Up:
        input.PointerUp(step.position);
        break;
    }
}

} // namespace Game::App
