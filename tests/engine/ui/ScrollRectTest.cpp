/*
 * Checks horizontal scrolling of a content strip, first by setting the normalized position
 * directly, then by pointer drags, one of which starts on a button. The fixture wires a ScrollRect
 * to a viewport and its content and records the x of what it reports. The content is 1000 units
 * wider than the viewport, so an anchored x from 0 to -1000 matches a normalized position from 0
 * to 1. The pointer tests feed the event system first and run a frame before they look at the
 * result.
 */
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"

#include <vector>

namespace UiTests {
namespace {

using Engine::Vector2;
using Engine::UI::Canvas;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

/// A 400-unit wide viewport at the canvas's left edge showing a 1400-unit wide content strip.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        Canvas& canvas = Canvas::Create("Canvas");
        RectTransform& view =
            MakeRect("Scroll", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 500}, {400, 300});
        view.gameObject().AddComponent<Engine::UI::Image>();
        // Stretched between the viewport's bottom and top anchors with no size delta, so the strip
        // takes the viewport's height of 300 units.
        content = &MakeRect("Content", view.transform(), {0, 0}, {0, 1}, {0, 1}, {0, 0}, {1400, 0});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](const Vector2& value) { reported.push_back(value.x); });
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromTheStartToTheEndOfTheContent) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition().x, -1000.0f, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().x, -250.0f, 1e-3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-5f);
    // One report for each of the two setter calls; reading the position adds none.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported.back(), 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndStopsAtItsEnds) {
    // Screen pixels are canvas units times 0.5 here; the viewport spans x 0..200 and y 250..400.
    events.PointerDown({150.0f, 300.0f});
    events.PointerMove({100.0f, 300.0f}); // 50 pixels = 100 canvas units to the left
    Frame();
    EXPECT_NEAR(content->anchoredPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.1f, 1e-5f);
    events.PointerMove({-900.0f, 300.0f}); // far past the end
    Frame();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-5f);
    events.PointerMove({900.0f, 300.0f}); // far past the start
    // The move back and the release fall into the same frame, and the content must still end at
    // its start.
    events.PointerUp({900.0f, 300.0f});
    Frame();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-5f); // vertical scrolling is off
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    // At half scale this covers screen x 0..150 and y 250..400, so the press at (100, 300) lands
    // on the button.
    auto& item = MakeRect("Item", content->transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300});
    item.gameObject().AddComponent<Engine::UI::Image>();
    auto& button = item.gameObject().AddComponent<Engine::UI::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });

    events.PointerDown({100.0f, 300.0f});
    events.PointerMove({60.0f, 300.0f});
    events.PointerUp({60.0f, 300.0f});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().x, -80.0f, 1e-3f);
    // With the strip 80 units further left the item spans screen x -40..110, so the pointer at 60
    // is still over it.
    EXPECT_EQ(button.currentSelectionState(),
              Engine::UI::SelectionState::Highlighted); // released, still hovered

    // A press released in place clicks as usual, so the drag has not left the button blocked.
    Click({60.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace UiTests
