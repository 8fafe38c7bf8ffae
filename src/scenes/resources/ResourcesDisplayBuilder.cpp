/*
 * Builds the location's coin counter and the layer for flying resource labels, and registers the
 * template those labels are made from. The counter is built first, because the flying controller
 * takes its transform. The layer is a child canvas with its own sorting order, so it can draw
 * above screens that the counter stays below. The returned struct points at components that live
 * on scene objects and does not own them.
 */
#include "scenes/resources/ResourcesDisplayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/resources/FlyingResourcesController.h"
#include "location/resources/ResourceUI.h"
#include "location/resources/ResourcesInfoPanel.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiCounter.h"
#include "ui/Widgets/UiElements.h"

namespace Game::Scenes {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

using namespace Game::UI::Pivots;

/// A dark pill with the resource's picture and the amount, readable over the field and over the popups.
void BuildResourceUI(GameObject& root) {
    // The template's root gets its rectangle here, before the label is stretched over it with a
    // margin of 6 units.
    auto& rect = root.AddComponent<Engine::UI::RectTransform>();
    rect.SetSizeDelta({190.0f, 76.0f});
    Elements::SlicedImage(root, "ui/menu/counter_panel", 30.0f, 0.3f, Pointer::Passes, Color(1, 1, 1, 0.9f));
    GameObject& text = Elements::Stretched("Label", root.transform(), 6.0f);
    Engine::UI::Text& label = Elements::Label(text, "", 50.0f, Wrap::None);
    root.AddComponent<Location::Resources::ResourceUI>().label = label;
}

Location::Resources::ResourcesInfoPanel& BuildCoinsPanel(Engine::Transform& canvas,
                                                         const ResourcesDisplaySettings& settings) {
    // Anchor and pivot are the top-left corner and y grows upwards, so with the defaults the panel
    // spans 345 to 441 units below the canvas's top edge.
    GameObject& panel = Elements::Rect("CoinsPanel", canvas, TopLeft, TopLeft, settings.coinsPanelPosition,
                                       settings.coinsPanelSize);
    Elements::SlicedImage(panel, "ui/menu/counter_panel", 36.0f, 0.3f, Pointer::Passes);
    GameObject& amount = Elements::Stretched("Amount", panel.transform(), 12.0f);
    Engine::UI::Text& label = Elements::Label(amount, "", 56.0f, Wrap::None);
    auto& counter = amount.AddComponent<UI::UiCounter>();
    counter.label = label;
    auto& view = panel.AddComponent<Location::Resources::ResourcesInfoPanel>();
    view.currentResource = "coin";
    view.coinsLabel = label;
    // The panel view and the counter share one label, so both refer to the same text object.
    view.counter = counter;
    return view;
}

} // namespace

void RegisterResourceUITemplate() {
    Engine::Templates::Register(ResourceUITemplateName, &BuildResourceUI);
}

ResourcesDisplayViews BuildResourcesDisplay(Engine::UI::Canvas& canvas,
                                            const ResourcesDisplaySettings& settings) {
    // Done before the flying controller is created, so the template's name is already known when a
    // label is needed.
    RegisterResourceUITemplate();
    ResourcesDisplayViews views;
    views.coinsPanel = &BuildCoinsPanel(canvas.transform(), settings);

    Engine::UI::Canvas& layer =
        Engine::UI::Canvas::Create("FlyingResources", settings.flyingSortingOrder, &canvas.transform());
    // Stretches the child canvas over its parent, so the labels have the whole screen to fly
    // across.
    Elements::Stretch(layer.gameObject());
    auto& flying = layer.gameObject().AddComponent<Location::Resources::FlyingResourcesController>();
    flying.resourcesParent = layer.transform();
    flying.coinsPanel = views.coinsPanel->transform();
    views.flyingResources = &flying;
    return views;
}

} // namespace Game::Scenes
