/*
 * Checks how a CanvasModal closes: by a tap on its background, by Hide(), and with a fade or an
 * animation in between. Open() shows a modal, counts its hide events and keeps a reference that
 * turns false once the modal is destroyed. Time moves only when a test steps the runtime, so each
 * expectation depends on the frames stepped before it.
 */
#include "ModalsFixture.h"
#include "engine/core/animation/Animation.h"
#include "support/LogCapture.h"
#include "ui/Modals/ModalTweenAnimation.h"

#include <gtest/gtest.h>

namespace UiModalTests {
namespace {

using Game::UI::CanvasModal;
using Game::UI::ModalTweenAnimation;

class CanvasModals : public ModalsFixture {
protected:
    // Registers a template and shows it at once. `watched` follows only the modal opened last,
    // while the counters add up over all modals of a test.
    CanvasModal* Open(const std::string& name, std::function<void(Engine::GameObject&)> content = {},
                      bool tapableBackground = true) {
        auto* modal = dynamic_cast<CanvasModal*>(
            controller->Show(*AddModal(name, std::move(content), tapableBackground)));
        modal->OnWillHide().AddListener([this] { ++willHide; });
        modal->OnHidden().AddListener([this] { ++hidden; });
        watched = Engine::Ref<CanvasModal>(modal);
        return modal;
    }

    void TearDown() override {
        // Going through `watched` also reaches a modal that has not entered the stack yet, which
        // the base TearDown() would not find there.
        if (watched) {
            Engine::DestroyImmediate(watched->gameObject()); // its listeners count into this fixture
        }
        ModalsFixture::TearDown();
    }

    Engine::Ref<CanvasModal> watched;
    int willHide = 0;
    int hidden = 0;
};

TEST_F(CanvasModals, BackgroundTapIsIgnoredRightAfterOpeningAndClosesLater) {
    CanvasModal* modal = Open("Dialog");
    Frame();
    // The first tap comes 0.3 s after the modal's first frame, which is still too early to close
    // it.
    runtime.StepSeconds(0.3, kFrame);
    modal->tapableBackground->Press();
    Frame();
    EXPECT_TRUE(watched);
    EXPECT_FALSE(modal->IsHiding());
    EXPECT_EQ(controller->Stack().size(), 1u);

    runtime.StepSeconds(0.2, kFrame); // 0.6 s after opening
    modal->tapableBackground->Press();
    // Hiding begins inside Press(), but the object lives until the frame is stepped. After that
    // only `watched` may be asked, since `modal` no longer points to a live object.
    EXPECT_TRUE(modal->IsHiding());
    EXPECT_FALSE(modal->IsInteractable());
    Frame();

    EXPECT_FALSE(watched);
    EXPECT_TRUE(controller->Stack().empty());
    EXPECT_EQ(willHide, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(CanvasModals, HideTwiceHidesOnceAndAnUnhideableModalStays) {
    CanvasModal* modal = Open("Dialog");
    modal->Hide();
    // Called before any frame, while the first hide is still under way, so it must not raise the
    // events again.
    modal->Hide();
    Frame();
    EXPECT_EQ(willHide, 1);
    EXPECT_EQ(hidden, 1);

    CanvasModal* pinned = Open("Pinned");
    pinned->IsHideable = false;
    pinned->Hide();
    Frame();
    EXPECT_TRUE(watched);
    // Still 1 from the first modal: the pinned one refused before announcing anything.
    EXPECT_EQ(willHide, 1);
}

TEST_F(CanvasModals, TweenAnimationFadesTheWindowOutBeforeItGoes) {
    CanvasModal* modal = Open("Animated", [](Engine::GameObject& root) {
        Engine::GameObject& panel = Engine::UI::RectTransform::CreateObject("Panel", &root.transform());
        auto& animation = root.AddComponent<ModalTweenAnimation>();
        animation.panel = panel.transform();
        animation.hideDuration = 0.5f;
    });
    // Gives the opening time to end, so the fade is measured from full alpha.
    runtime.StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(modal->Group()->alpha, 1.0f);

    modal->Hide();
    // The fade lasts 0.5 s. After 0.3 s the window is partly transparent and still alive; after
    // 0.6 s it is gone and OnHidden has been raised.
    runtime.StepSeconds(0.3, kFrame);
    ASSERT_TRUE(watched);
    EXPECT_LT(modal->Group()->alpha, 1.0f);
    EXPECT_EQ(hidden, 0);

    runtime.StepSeconds(0.3, kFrame);
    EXPECT_FALSE(watched);
    EXPECT_EQ(hidden, 1);
}

TEST_F(CanvasModals, LegacyAnimationWithoutAHideClipStillClosesTheWindow) {
    // The only clip is a 0.4 s "Open". After Hide() the window is still there at 0.2 s and must be
    // gone by 0.5 s, so a missing hide clip cannot keep it open.
    Open("Legacy", [](Engine::GameObject& root) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = "Open";
        clip->length = 0.4f;
        root.AddComponent<Engine::Animation>().AddClip(clip);
    });
    Frame();
    watched->Hide();
    runtime.StepSeconds(0.2, kFrame);
    EXPECT_TRUE(watched);
    runtime.StepSeconds(0.3, kFrame);
    EXPECT_FALSE(watched);
}

TEST_F(CanvasModals, WithoutAGroupTheWindowCannotBeMadeNonInteractive) {
    // The content function runs after the template has received its CanvasGroup, so it can take
    // the group away again.
    CanvasModal* modal = Open("Bare", [](Engine::GameObject& root) {
        Engine::DestroyImmediate(root.GetComponent<Engine::UI::CanvasGroup>());
    });
    TestSupport::LogCapture log;
    // Without a group the call changes nothing and only logs a warning that names the modal.
    modal->SetInteractable(false);
    EXPECT_TRUE(modal->IsInteractable());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Bare has no CanvasGroup to control it"));
}

} // namespace
} // namespace UiModalTests
