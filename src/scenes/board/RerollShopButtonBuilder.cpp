#include "scenes/board/RerollShopButtonBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/shop/RerollMergeShopButton.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/UiElements.h"

#include <string>

namespace Game::Scenes {

namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;

/// A label covering the part of `parent` between `anchorMin` and `anchorMax`.
Engine::UI::Text& AddLabel(Engine::GameObject& parent, const std::string& name, const std::string& text,
                           float fontSize, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    Engine::GameObject& object = Elements::Stretched(name, parent.transform());
    Engine::UI::RectTransform& rect = Elements::RectOf(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    return Elements::Label(object, text, fontSize, Wrap::None);
}

} // namespace

Merge::RerollMergeShopButton& BuildRerollShopButton(Engine::Transform& canvas,
                                                    const RerollShopButtonSettings& settings) {
    Engine::GameObject& root = Elements::Rect("RerollShopButton", canvas, settings.anchor, settings.anchor,
                                              settings.anchoredPosition, settings.size);

    Engine::GameObject& buttonObject = Elements::Stretched("Button", root.transform());
    Engine::UI::Image& image = Elements::Image(buttonObject, "", Pointer::Takes);
    auto& button = buttonObject.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    UI::ButtonSound::AddTo(buttonObject);
    Engine::UI::Text& header =
        AddLabel(buttonObject, "HeaderLabel", "Reroll", 40.0f, {0.0f, 0.5f}, {1.0f, 1.0f});
    Engine::UI::Text& price = AddLabel(buttonObject, "PriceLabel", {}, 44.0f, {0.0f, 0.0f}, {1.0f, 0.5f});

    auto& view = root.AddComponent<UI::ButtonView>();
    view.button = button;
    view.image = image;
    view.headerLabel = header;
    view.priceLabel = price;
    view.enableColor = Engine::Color::FromRgb(0x4F9D4A);
    view.disableColor = Engine::Color::FromRgb(0x7A7A7A);
    return root.AddComponent<Merge::RerollMergeShopButton>();
}

} // namespace Game::Scenes
