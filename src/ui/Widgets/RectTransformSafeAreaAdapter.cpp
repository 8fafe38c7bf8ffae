/*
 * Turns a pixel rectangle into anchor fractions by dividing it by the screen size, at Start with
 * the engine's current screen values and on any direct call of Apply.
 */
#include "ui/Widgets/RectTransformSafeAreaAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void RectTransformSafeAreaAdapter::Start() {
    Apply(Engine::Screen::safeArea(),
          {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())});
}

void RectTransformSafeAreaAdapter::Apply(Engine::Rect safeArea, Engine::Vector2 screenSize) {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return;
    }
    // A side whose flag is not in `impact` keeps its present anchor. A safe area from x = 100,
    // 1800 wide, on a 2000-pixel screen gives min.x 0.05 and max.x 0.95.
    Engine::Vector2 min = rect->anchorMin();
    Engine::Vector2 max = rect->anchorMax();
    if ((impact & Left) != 0) {
        min.x = safeArea.xMin() / screenSize.x;
    }
    if ((impact & Right) != 0) {
        max.x = (safeArea.xMin() + safeArea.width) / screenSize.x;
    }
    if ((impact & Bottom) != 0) {
        min.y = safeArea.yMin() / screenSize.y;
    }
    if ((impact & Top) != 0) {
        max.y = (safeArea.yMin() + safeArea.height) / screenSize.y;
    }
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

} // namespace Game::UI
