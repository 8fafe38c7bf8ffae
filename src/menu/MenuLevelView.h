#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
}

namespace Game::Menu {

/// The marker that opens the group of one player level on the menu's upgrade track: "Level N", filled
/// once the track has reached the group.
class MenuLevelView : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> filled;
    Engine::Ref<Engine::UI::Text> levelLabel;

    int Level() const { return level; }
    void Init(int value, bool levelReached);

private:
    int level = 0;
};

} // namespace Game::Menu
