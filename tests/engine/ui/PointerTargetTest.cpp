/*
 * Sends presses, moves and clicks through the event system at screen points and checks which
 * object receives them and how buttons and toggles react. Images are laid out in canvas units but
 * pointer positions are in pixels, and on this screen one unit is half a pixel, so a 200 unit wide
 * image covers 100 pixels. The first group of tests counts presses on overlapping targets; the
 * button and toggle fixtures then watch listeners, colours and the checkmark.
 */
#include "UiFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace UiTests {
namespace {

using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Canvas;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;

/// Counts the presses it receives.
class PressCounter final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    // Counting on pointer down alone means that a press followed by its release adds exactly one.
    void OnPointerDown(const Engine::PointerEventData&) override { ++presses; }
    int presses = 0;
};

// Adds a new counter to the object that carries the given component, so a test should call it once
// per object and keep the reference.
PressCounter& Counter(Engine::Component& on) {
    return on.gameObject().AddComponent<PressCounter>();
}

class PointerTargetTest : public UiFixture {
protected:
    /// The screen point at the centre of the canvas.
    Vector2 Centre() const { return {270.0f, 480.0f}; }
    // Down and up happen at the same point, so this also clicks a button there, and no press is
    // still held when the next one begins.
    void Press(Vector2 screen) {
        events.PointerDown(screen);
        events.PointerUp(screen);
        Frame();
    }
};

TEST_F(PointerTargetTest, TheCanvasWithTheHigherSortOrderWins) {
    Canvas& top = Canvas::Create("Top", 10);
    Canvas& bottom = Canvas::Create("Bottom", 0); // made later, still drawn below
    PressCounter& onTop = Counter(ImageAt("A", top.transform(), {0, 0}, {200, 200}));
    PressCounter& onBottom = Counter(ImageAt("B", bottom.transform(), {0, 0}, {200, 200}));
    Press(Centre());
    EXPECT_EQ(onTop.presses, 1);
    EXPECT_EQ(onBottom.presses, 0);

    // Now -1 is below the other canvas's 0, so the same point must reach the other image while the
    // first count stays at 1.
    top.sortingOrder = -1;
    Press(Centre());
    EXPECT_EQ(onTop.presses, 1);
    EXPECT_EQ(onBottom.presses, 1);
}

TEST_F(PointerTargetTest, WithinACanvasTheLaterSiblingWinsAndMissesFallThrough) {
    Canvas& canvas = Canvas::Create("Canvas");
    PressCounter& first = Counter(ImageAt("First", canvas.transform(), {0, 0}, {200, 200}));
    PressCounter& second = Counter(ImageAt("Second", canvas.transform(), {100, 0}, {200, 200}));
    // In pixels from the centre, the first image spans x -50 to 50 and the second 0 to 100. So +10
    // lies in both, -40 only in the first, and 200 up is beyond the 50 that either reaches.
    Press(Centre() + Vector2{10.0f, 0.0f});  // where both overlap
    Press(Centre() + Vector2{-40.0f, 0.0f}); // only the first
    Press(Centre() + Vector2{0.0f, 200.0f}); // neither
    EXPECT_EQ(first.presses, 1);
    EXPECT_EQ(second.presses, 1);

    // As first sibling it is drawn below the other image, which therefore wins the overlap.
    second.transform().SetAsFirstSibling();
    Press(Centre() + Vector2{10.0f, 0.0f});
    EXPECT_EQ(first.presses, 2);
}

TEST_F(PointerTargetTest, AGroupThatDoesNotBlockAndAGraphicThatIsNoTargetLetThePointerThrough) {
    Canvas& canvas = Canvas::Create("Canvas");
    PressCounter& below = Counter(ImageAt("Below", canvas.transform(), {0, 0}, {200, 200}));
    // A later sibling that is larger on all sides, so it would take the press if nothing let the
    // pointer through.
    Image& overlay = ImageAt("Overlay", canvas.transform(), {0, 0}, {300, 300});
    PressCounter& above = Counter(overlay);
    CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Press(Centre());
    EXPECT_EQ(below.presses, 1);
    EXPECT_EQ(above.presses, 0);

    // The group blocks again before the graphic stops being a target, so each switch is tested on
    // its own.
    group.blocksRaycasts = true;
    overlay.raycastTarget = false;
    Press(Centre());
    EXPECT_EQ(below.presses, 2);

    // With both switches on, the overlay takes the press and the count below stays at 2.
    overlay.raycastTarget = true;
    Press(Centre());
    EXPECT_EQ(above.presses, 1);
    EXPECT_EQ(below.presses, 2);
}

TEST_F(PointerTargetTest, InterfaceElementsComeBeforeTheWorldEvenWhenNotInteractable) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Engine::Camera>().tag = Engine::Camera::MainCameraTag;
    Engine::GameObject& world = Engine::GameObject::Create("WorldBox");
    // The box is far wider than the button, so it can be hit both behind the button and beside it.
    world.AddComponent<Engine::BoxCollider>().size = {100.0f, 100.0f, 1.0f};
    PressCounter& inWorld = world.AddComponent<PressCounter>();

    Canvas& canvas = Canvas::Create("Canvas");
    Image& image = ImageAt("Button", canvas.transform(), {0, 0}, {200, 200});
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    button.SetInteractable(false);

    Press(Centre());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(inWorld.presses, 0); // the disabled button still covers the world

    // The button reaches only 50 pixels up from the centre, so 300 up misses it.
    Press(Centre() + Vector2{0.0f, 300.0f}); // beside the button: the world box
    EXPECT_EQ(inWorld.presses, 1);

    button.SetInteractable(true);
    // The group sits on the canvas, the button's parent, so its interactable flag has to reach
    // down to children. The button itself is interactable here, which leaves the group as the only
    // thing holding back the click.
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    Press(Centre());
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    Press(Centre());
    EXPECT_EQ(clicks, 1);
}

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        Canvas& canvas = Canvas::Create("Canvas");
        // On screen this covers x 220 to 320 and y 455 to 505, so the point (10, 10) used by the
        // tests is well outside.
        image = &ImageAt("Button", canvas.transform(), {0, 0}, {200, 100});
        button = &image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, AClickThroughTheInputPathRaisesOnClickOnce) {
    const Vector2 centre{270.0f, 480.0f};
    Click(centre);
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click.
    events.PointerDown(centre);
    // The pointer leaves the button while still held, so the release lands off it and the count
    // stays at 1.
    events.PointerMove({10.0f, 10.0f});
    events.PointerUp({10.0f, 10.0f});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheColourStatesTintTheTargetImage) {
    const Vector2 centre{270.0f, 480.0f};
    button->colors.pressedColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    button->colors.highlightedColor = Engine::Color(0.9f, 0.9f, 0.9f, 1.0f);
    button->colors.disabledColor = Engine::Color(0.2f, 0.2f, 0.2f, 0.5f);
    // The state colour is multiplied into this one channel by channel: pressed grey 0.5 times red
    // gives (0.5, 0, 0, 1). Factors of 0 and 1 keep the floats exact, so plain equality works.
    image->color = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);

    events.PointerDown(centre);
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Engine::UI::SelectionState::Pressed);
    EXPECT_EQ(image->EffectiveColor(), Engine::Color(0.5f, 0.0f, 0.0f, 1.0f));
    events.PointerUp(centre);
    Frame();
    EXPECT_EQ(button->currentSelectionState(),
              Engine::UI::SelectionState::Highlighted); // the mouse is still over it
    events.PointerMove({10.0f, 10.0f});
    Frame();
    // White is the neutral factor: in the normal state the image shows its own colour.
    EXPECT_EQ(image->transitionColor(), Engine::Color::White());
    button->SetInteractable(false);
    // No frame runs in between, so the disabled tint has to apply at once. Alpha is multiplied
    // too: 1 × 0.5.
    EXPECT_EQ(image->EffectiveColor(), Engine::Color(0.2f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(image->color, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)); // its own colour is left alone
}

class ToggleTest : public UiFixture {
protected:
    ToggleTest() {
        Canvas& canvas = Canvas::Create("Canvas");
        Image& background = ImageAt("Toggle", canvas.transform(), {0, 0}, {200, 100});
        toggle = &background.gameObject().AddComponent<Engine::UI::Toggle>();
        checkmark = &ImageAt("Checkmark", background.transform(), {0, 0}, {50, 50});
        // The checkmark lies over the middle of the toggle, where the tests click. Taking it out
        // of hit testing lets those clicks land on the background that carries the toggle.
        checkmark->raycastTarget = false;
        toggle->SetGraphic(checkmark);
        // Records each reported value in order, so the tests can check how many reports came as
        // well as what they said.
        toggle->onValueChanged.AddListener([this](bool value) { values.push_back(value); });
    }

    Engine::UI::Toggle* toggle = nullptr;
    Image* checkmark = nullptr;
    std::vector<bool> values;
};

TEST_F(ToggleTest, ClicksFlipTheValueAndReportIt) {
    EXPECT_FALSE(checkmark->enabled());
    Click({270.0f, 480.0f});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(checkmark->enabled());
    Click({270.0f, 480.0f});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(checkmark->enabled());
}

TEST_F(ToggleTest, SettingFromCodeReportsOnlyChanges) {
    // The second call repeats the current value and must add no report. The silent setter below
    // still changes the value and hides the checkmark, which leaves a single true in the list.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values, std::vector<bool>{true});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(checkmark->enabled());

    // A click on a toggle that is not interactable neither flips the value nor reports anything.
    toggle->SetInteractable(false);
    Click({270.0f, 480.0f});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(values, std::vector<bool>{true});
}

} // namespace
} // namespace UiTests
