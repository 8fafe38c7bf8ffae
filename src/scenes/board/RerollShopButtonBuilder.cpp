#include "scenes/board/RerollShopButtonBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/shop/RerollMergeShopButton.h"
#include "ui/Widgets/ButtonView.h"

#include <string>

namespace Game::Scenes {

namespace {

Engine::UI::RectTransform& Stretch(Engine::GameObject& object) {
    auto& rect = *object.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

Engine::UI::Text& AddLabel(Engine::GameObject& parent, const std::string& name, const std::string& text,
                           float fontSize, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent.transform());
    auto& rect = Stretch(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = Engine::UI::TextAnchor::MiddleCenter;
    label.wrapping = false;
    return label;
}

} // namespace

Merge::RerollMergeShopButton& BuildRerollShopButton(Engine::Transform& canvas,
                                                    const RerollShopButtonSettings& settings) {
    Engine::GameObject& root = Engine::UI::RectTransform::CreateObject("RerollShopButton", &canvas);
    auto& rect = *root.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchorMin(settings.anchor);
    rect.SetAnchorMax(settings.anchor);
    rect.SetPivot(settings.anchor);
    rect.SetSizeDelta(settings.size);
    rect.SetAnchoredPosition(settings.anchoredPosition);

    Engine::GameObject& buttonObject = Engine::UI::RectTransform::CreateObject("Button", &root.transform());
    Stretch(buttonObject);
    auto& image = buttonObject.AddComponent<Engine::UI::Image>();
    auto& button = buttonObject.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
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
