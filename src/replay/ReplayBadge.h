#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
} // namespace Engine

namespace Game::Replay {

/// The strip at the top of a replay's window that says it is a replay, its speed and frame and the keys.
/// It lives in the scene that survives scene loads, draws above everything and never takes the pointer.
class ReplayBadge {
public:
    static constexpr int SortingOrder = 32000;

    /// Builds the strip in the current runtime.
    ReplayBadge();
    ~ReplayBadge();
    ReplayBadge(const ReplayBadge&) = delete;
    ReplayBadge& operator=(const ReplayBadge&) = delete;

    void Show(const std::string& label);
    const std::string& label() const { return label_; }

private:
    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Engine::UI::Text> text_;
    std::string label_;
};

} // namespace Game::Replay
