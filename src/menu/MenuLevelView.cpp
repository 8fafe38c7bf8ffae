#include "menu/MenuLevelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/MenuTexts.h"

#include <fmt/format.h>

namespace Game::Menu {

void MenuLevelView::Init(int value, bool levelReached) {
    level = value;
    if (Engine::UI::Text* label = levelLabel.Get()) {
        label->text = fmt::format(fmt::runtime(MenuTexts::Get("level")), level);
    }
    if (Engine::GameObject* mark = filled.Get()) {
        mark->SetActive(levelReached);
    }
}

} // namespace Game::Menu
