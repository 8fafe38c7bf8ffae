#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Game::TestSuite {

/// The page of one cheat tab: the parent of its buttons, which it lays out in rows of `columns` from its
/// top left corner.
class GameplayTestSuiteButtonsContainer : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> buttonsParent;
    int columns = 3;
    Engine::Vector2 cellSize{300.0f, 110.0f};
    Engine::Vector2 spacing{20.0f, 20.0f};

    /// The parent of the buttons; the container's own transform when none is set.
    Engine::Transform& ButtonsParent() const;
    /// Places every button where its position in the grid puts it.
    void Arrange() const;
};

} // namespace Game::TestSuite
