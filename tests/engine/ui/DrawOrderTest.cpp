/*
 * Checks the order in which graphics are listed for drawing and how canvas groups change their
 * alpha. The tests build small hierarchies of canvases and images, then compare the listed names
 * or the effective colour, changing one setting in between to see its effect.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasGroup.h"

#include <string>
#include <vector>

namespace UiTests {
namespace {

using Engine::UI::Canvas;
using Engine::UI::CanvasDrawOrder;

class DrawOrderTest : public UiFixture {
protected:
    // Turns the draw list into names, first drawn first, so that a mismatch is readable.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const Engine::UI::Graphic* graphic : CanvasDrawOrder::Graphics(runtime.sceneManager())) {
            names.push_back(graphic->gameObject().name());
        }
        return names;
    }
};

TEST_F(DrawOrderTest, CanvasesBySortOrderThenTheHierarchy) {
    // Created before the Hud but with a higher order, so creation order alone cannot give the
    // expected list.
    Canvas& popup = Canvas::Create("Popup", 100);
    Canvas& hud = Canvas::Create("Hud", 0);
    ImageAt("PopupBack", popup.transform(), {0, 0}, {10, 10});
    auto& panel = ImageAt("Panel", hud.transform(), {0, 0}, {10, 10});
    ImageAt("PanelIcon", panel.transform(), {0, 0}, {10, 10});
    ImageAt("Counter", hud.transform(), {0, 0}, {10, 10});
    // A nested canvas with its own order is drawn above everything below that order.
    Canvas& badge = Canvas::Create("Badge", 200, &panel.transform());
    ImageAt("BadgeIcon", badge.transform(), {0, 0}, {10, 10});
    ImageAt("Hidden", hud.transform(), {0, 0}, {10, 10}).gameObject().SetActive(false);

    // Within a canvas a parent comes before its children, and these before the parent's next
    // sibling: PanelIcon precedes Counter. The inactive image is missing altogether.
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Panel", "PanelIcon", "Counter", "PopupBack", "BadgeIcon"}));

    badge.overrideSorting = false; // now part of the panel's canvas, in hierarchy order
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Panel", "PanelIcon", "BadgeIcon", "Counter", "PopupBack"}));
}

TEST_F(DrawOrderTest, GroupsFadeEverythingBelowThem) {
    Canvas& canvas = Canvas::Create("Canvas");
    auto& outer = ImageAt("Outer", canvas.transform(), {0, 0}, {10, 10});
    auto& inner = ImageAt("Inner", outer.transform(), {0, 0}, {10, 10});
    inner.color = Engine::Color(1, 1, 1, 0.5f);
    outer.gameObject().AddComponent<Engine::UI::CanvasGroup>().alpha = 0.5f;
    auto& own = inner.gameObject().AddComponent<Engine::UI::CanvasGroup>();
    own.alpha = 0.8f;
    // The image's own alpha, its own group and the group above it multiply: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(inner.EffectiveColor().a, 0.5f * 0.5f * 0.8f);
    own.ignoreParentGroups = true;
    // Only the group above drops out. The image's own group still counts, giving 0.4.
    EXPECT_FLOAT_EQ(inner.EffectiveColor().a, 0.5f * 0.8f);
}

} // namespace
} // namespace UiTests
