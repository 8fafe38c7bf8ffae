/*
 * Creates a label and puts a LocalizeText with the given key on the same object.
 */
#include "scenes/TranslatedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"

#include <string>

namespace Game::Scenes {

Engine::UI::Text& TranslatedLabel(Engine::GameObject& object, std::string_view key, float fontSize,
                                  UI::UiElements::Wrap wrap, Engine::Color color,
                                  Engine::UI::TextAnchor alignment) {
    // The text starts empty because the LocalizeText supplies it; the label is returned so that
    // callers can keep it.
    Engine::UI::Text& label = UI::UiElements::Label(object, "", fontSize, wrap, color, alignment);
    object.AddComponent<Localization::LocalizeText>().SetID(std::string(key));
    return label;
}

} // namespace Game::Scenes
