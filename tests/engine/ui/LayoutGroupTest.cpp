/*
 * Checks the rectangles that layout groups give their children, worked out by hand in canvas units
 * with y pointing up. The fixture places one panel of fixed size; each test adds a group to it,
 * sets the fields, creates the items and only then runs a layout pass. Three tests force that pass
 * and compare canvas rectangles, while the last one runs a frame and reads a world position in
 * pixels.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace UiTests {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::Canvas;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::LayoutRebuilder;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;

class LayoutGroupTest : public UiFixture {
protected:
    LayoutGroupTest() {
        Canvas& canvas = Canvas::Create("Canvas");
        // A 500 × 200 panel with its lower-left corner at canvas (100, 100).
        panel = &MakeRect("Panel", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {500, 200});
    }

    // The items start centred on the panel, so the places the tests expect can only come from the
    // group. Numbering restarts at Item0 on each call, and the returned pointers follow the order
    // of the sizes.
    std::vector<RectTransform*> Children(std::vector<Vector2> sizes) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(&MakeRect("Item" + std::to_string(i), panel->transform(), {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, sizes[i]));
        }
        return children;
    }

    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, ARowKeepsChildSizesAndPlacesThemByPaddingSpacingAndAlignment) {
    auto& group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    group.padding = {10, 20, 5, 15};
    group.spacing = 4;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::MiddleCenter;
    const auto items = Children({{100, 50}, {60, 80}});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);

    // Content 164 wide in the 470 between the paddings: 153 on each side. Height centred in the 180
    // between top 5 and bottom 15.
    ExpectRectNear(items[0]->CanvasRect(), {100 + 10 + 153, 100 + 15 + 65, 100, 50});
    // The second item starts 100 + 4 after the first, and (180 − 80) / 2 = 50 centres it in
    // height.
    ExpectRectNear(items[1]->CanvasRect(), {100 + 10 + 153 + 104, 100 + 15 + 50, 60, 80});

    group.childAlignment = TextAnchor::UpperLeft;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // The panel's top edge is at 100 + 200 = 300, so each item hangs 5 below it whatever its
    // height. The second x is 110 + 100 + 4 = 214.
    ExpectRectNear(items[0]->CanvasRect(), {110, 300 - 5 - 50, 100, 50});
    ExpectRectNear(items[1]->CanvasRect(), {214, 300 - 5 - 80, 60, 80});
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheSpaceByPreferredAndFlexibleSizes) {
    auto& group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = true;
    const auto items = Children({{1, 1}, {1, 1}, {1, 1}});
    const float preferred[] = {100, 50, 70};
    // The -1 gives the first item no part in the spare width: it ends at exactly its preferred
    // 100.
    const float flexible[] = {-1, 1, 3};
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& element = items[i]->gameObject().AddComponent<Engine::UI::LayoutElement>();
        element.preferredWidth = preferred[i];
        element.flexibleWidth = flexible[i];
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);

    // 500 − 220 preferred − 20 spacing = 260 left, split 1 : 3.
    ExpectRectNear(items[0]->CanvasRect(), {100, 100, 100, 200});
    // The shares are 65 and 195, which makes the widths 50 + 65 = 115 and 70 + 195 = 265. The last
    // item ends at 335 + 265 = 600, the panel's right edge.
    ExpectRectNear(items[1]->CanvasRect(), {210, 100, 115, 200});
    ExpectRectNear(items[2]->CanvasRect(), {335, 100, 265, 200});
    // The group's own preferred width is 220 plus two gaps of 10, independent of the 500 it really
    // has.
    EXPECT_FLOAT_EQ(group.GetSizes(RectTransform::Axis::Horizontal).preferred, 240.0f);
}

TEST_F(LayoutGroupTest, AColumnRunsFromTheTopAndASizeFitterWrapsIt) {
    auto& column = panel->gameObject().AddComponent<Engine::UI::VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 10};
    column.spacing = 5;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    auto& fitter = panel->gameObject().AddComponent<Engine::UI::ContentSizeFitter>();
    // Only the vertical fit is set, so the panel's width stays 500.
    fitter.verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    const auto items = Children({{80, 30}, {120, 40}});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);

    // 10 + 30 + 5 + 40 + 10 = 95 high, grown about the lower-left pivot.
    ExpectRectNear(panel->CanvasRect(), {100, 100, 500, 95});
    // The new top edge is 100 + 95 = 195. The second item starts 10 + 30 + 5 = 45 below it.
    ExpectRectNear(items[0]->CanvasRect(), {100, 195 - 10 - 30, 80, 30});
    ExpectRectNear(items[1]->CanvasRect(), {100, 195 - 45 - 40, 120, 40});

    // Inactive children and ignored ones take no room.
    items[0]->gameObject().SetActive(false);
    Children({{10, 10}})[0]->gameObject().AddComponent<Engine::UI::LayoutElement>().ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // One child of height 40 is left, so no spacing counts: 10 + 40 + 10 = 60.
    ExpectRectNear(panel->CanvasRect(), {100, 100, 500, 60});
}

TEST_F(LayoutGroupTest, TheFrameLaysOutWithoutBeingAsked) {
    auto& group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    const auto items = Children({{100, 50}, {100, 50}});
    Frame();
    // The position is that of the centred pivot: panel left 100, first item 100, half the second
    // 50, times the canvas scale of 0.5, gives 125.
    EXPECT_NEAR(items[1]->transform().position().x, (100 + 100 + 50) * 0.5f, 1e-3f); // screen pixels
}

} // namespace
} // namespace UiTests
