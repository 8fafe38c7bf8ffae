/*
 * Builds the shop's reroll button as two objects: a root that carries the reroll component and its
 * ButtonView, and a stretched child that carries the picture, the button and both labels. With
 * this split the child can be hidden while the root's components stay active. The child's widgets
 * are made first and then handed to the view, and the reroll component goes on last, beside a view
 * that is already filled.
 */
#include "scenes/board/RerollShopButtonBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "merge/shop/RerollMergeShopButton.h"
#include "scenes/TranslatedLabel.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/UiElements.h"

#include <string>

namespace Game::Scenes {

namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;

/// The object of a label covering the part of `parent` between `anchorMin` and `anchorMax`.
Engine::GameObject& LabelObject(Engine::GameObject& parent, const std::string& name,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    // The object starts out stretched over the whole parent, and the two anchors then cut it down
    // to a part; {0, 0.5} to {1, 1} leaves the upper half.
    Engine::GameObject& object = Elements::Stretched(name, parent.transform());
    Engine::UI::RectTransform& rect = Elements::RectOf(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    return object;
}

} // namespace

Merge::RerollMergeShopButton& BuildRerollShopButton(Engine::Transform& canvas,
                                                    const RerollShopButtonSettings& settings) {
    // Anchor and pivot are the same point, so the position is measured corner to corner: by
    // default the right edge lies 40 units inside the canvas and the button spans 560 to 710 units
    // above its bottom.
    Engine::GameObject& root = Elements::Rect("RerollShopButton", canvas, settings.anchor, settings.anchor,
                                              settings.anchoredPosition, settings.size);

    Engine::GameObject& buttonObject = Elements::Stretched("Button", root.transform());
    Engine::UI::Image& image = Elements::Image(buttonObject, "", Pointer::Takes);
    auto& button = buttonObject.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    UI::ButtonSound::AddTo(buttonObject);
    Engine::UI::Text& header =
        TranslatedLabel(LabelObject(buttonObject, "HeaderLabel", {0.0f, 0.5f}, {1.0f, 1.0f}),
                        Localization::TextKeys::RerollButton, 40.0f, Wrap::None);
    Engine::UI::Text& price = Elements::Label(
        LabelObject(buttonObject, "PriceLabel", {0.0f, 0.0f}, {1.0f, 0.5f}), "", 44.0f, Wrap::None);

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
