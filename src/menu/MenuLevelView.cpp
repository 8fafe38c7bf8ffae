/*
 * Sets up one level marker from the values its caller passes.
 */
#include "menu/MenuLevelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"

namespace Game::Menu {

void MenuLevelView::Init(int value, bool levelReached) {
    level = value;
    if (Engine::UI::Text* label = levelLabel.Get()) {
        label->text = Localization::Localizator::Format(Localization::TextKeys::Level, {level});
    }
    // Switched off as well as on, so a second Init does not keep the old mark.
    if (Engine::GameObject* mark = filled.Get()) {
        mark->SetActive(levelReached);
    }
}

} // namespace Game::Menu
