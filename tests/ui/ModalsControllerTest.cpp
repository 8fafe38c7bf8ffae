/*
 * Checks the modals controller over canvas modals: the order and numbering of the stack, the
 * covered state, showing by template or by content class, reuse, show listeners and arguments.
 * Show() returns the new modal at once, but the modal joins the stack only with the next frame, so
 * tests step a frame before they look at the stack. Content components tell which template a
 * window came from, and comparing pointers tells a reused window from a new one.
 */
#include "ModalsFixture.h"
#include "engine/di/Argument.h"
#include "support/LogCapture.h"
#include "ui/Modals/ComponentType.h"
#include "ui/Modals/ModalsControllerUtility.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UiModalTests {
namespace {

using Game::UI::CanvasModal;
using Game::UI::ComponentType;
using Game::UI::IModal;
using Game::UI::ModalsControllerUtility;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Payload {
    int value = 0;
};

/// Reads what the modal's scope gives it.
class ArgumentReader : public Engine::Component {
public:
    // TryResolve leaves null where the scope has no single answer, and the argument test relies on
    // that instead of a failure.
    void Inject(Engine::DI::Container& container) override {
        payload = container.TryResolve<Payload>();
        modal = container.TryResolve<IModal>();
    }
    Payload* payload = nullptr;
    IModal* modal = nullptr;
};

// Lists the orders from the bottom of the stack to the top, so the last one belongs to StackTop().
std::vector<int> DrawOrders(const CanvasModalsController& modals) {
    std::vector<int> orders;
    for (IModal* modal : modals.Stack()) {
        orders.push_back(modal->DrawOrder());
    }
    return orders;
}

// The names carry the stack position, as in "Beta(1)", and therefore show whether the modals were
// renumbered.
std::vector<std::string> Names(const CanvasModalsController& modals) {
    std::vector<std::string> names;
    for (IModal* modal : modals.Stack()) {
        names.push_back(modal->gameObject().name());
    }
    return names;
}

// `closed` is the position of the modal to hide, counted from the bottom; `names` is what must
// remain, already renumbered.
struct CloseCase {
    int closed;
    std::vector<std::string> names;
};

class ModalStack : public ModalsFixture, public ::testing::WithParamInterface<CloseCase> {};

// Closing position 0, for example, moves Beta from 1100 to 1000 and Gamma from 1200 to 1100, and
// renames them to "Beta(0)" and "Gamma(1)".
TEST_P(ModalStack, ModalsDrawInStackOrderAndRenumberWhenOneCloses) {
    std::vector<CanvasModal*> shown;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        shown.push_back(dynamic_cast<CanvasModal*>(controller->Show(*AddModal(name, {}))));
        ASSERT_NE(shown.back(), nullptr);
    }
    EXPECT_TRUE(controller->Stack().empty()); // modals enter the stack before their first frame
    Frame();
    EXPECT_THAT(DrawOrders(*controller), ElementsAre(1000, 1100, 1200));
    EXPECT_THAT(Names(*controller), ElementsAre("Alpha(0)", "Beta(1)", "Gamma(2)"));
    // Asks the canvas itself, since a modal could report an order that never reached what is
    // drawn.
    EXPECT_EQ(shown[2]->Canvas()->renderOrder(), 1200);
    EXPECT_EQ(controller->StackTop(), shown[2]);

    int changes = 0;
    // Added after the three modals have opened, so only the close is counted: one change, however
    // many modals are renumbered.
    controller->OnStackChanged.AddListener([&](const std::vector<CanvasModal*>&) { ++changes; });
    shown[GetParam().closed]->Hide();
    Frame();

    EXPECT_EQ(changes, 1);
    EXPECT_THAT(DrawOrders(*controller), ElementsAre(1000, 1100));
    EXPECT_THAT(Names(*controller), ElementsAreArray(GetParam().names));
}

// Covers the bottom, the middle and the top; closing the top leaves the other two with their
// numbers.
INSTANTIATE_TEST_SUITE_P(Close, ModalStack,
                         ::testing::Values(CloseCase{0, {"Beta(0)", "Gamma(1)"}},
                                           CloseCase{1, {"Alpha(0)", "Gamma(1)"}},
                                           CloseCase{2, {"Alpha(0)", "Beta(1)"}}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             // Gives test names such as "Closing0"; GoogleTest needs them to be
                             // unique and made of letters, digits or underscores.
                             return "Closing" + std::to_string(info.param.closed);
                         });

using ModalsController = ModalsFixture;

TEST_F(ModalsController, CoveredStateFollowsTheModalsAbove) {
    auto* bottom = dynamic_cast<CanvasModal*>(controller->Show(*AddModal("Bottom", {})));
    std::vector<bool> bottomStates;
    // Subscribed before the first frame, so the initial false is recorded too. The overlay then
    // adds nothing, Top adds true, and hiding Top adds false again although the overlay is still
    // open.
    bottom->OnObscured().AddListener([&](const bool& obscured) { bottomStates.push_back(obscured); });
    Frame();
    // NotObscuring concerns only the modals below: the overlay itself is still covered by Top.
    auto* overlay = dynamic_cast<CanvasModal*>(controller->Show(*AddModal(
        "Overlay", [](Engine::GameObject& root) { root.GetComponent<CanvasModal>()->NotObscuring = true; })));
    Frame();
    auto* top = dynamic_cast<CanvasModal*>(controller->Show(*AddModal("Top", {})));
    Frame();

    EXPECT_THAT(bottomStates, ElementsAre(false, true)); // raised only on changes
    EXPECT_TRUE(overlay->WasObscured());
    EXPECT_FALSE(top->WasObscured());

    top->Hide();
    Frame();
    EXPECT_THAT(bottomStates, ElementsAre(false, true, false)); // a not-obscuring modal does not cover
}

TEST_F(ModalsController, InitialModalOpensWhenTheControllerStarts) {
    // Has to be set before the first frame, because that is when the controller starts and opens
    // it.
    info->initialModalPrefab = AddModalWith<AlphaContent>("Welcome");
    Frame(); // the controller starts
    Frame(); // the modal enters the stack
    ASSERT_EQ(controller->Stack().size(), 1u);
    EXPECT_NE(controller->Stack()[0]->gameObject().GetComponent<AlphaContent>(), nullptr);
}

TEST_F(ModalsController, ShowByTypeReusesAnOpenReusableModalAndRefusesSharedTypes) {
    // The two flags are `tapableBackground` and `reusable`; only this template allows its open
    // window to be returned again.
    AddModalWith<AlphaContent>("Reusable", false, true);
    AddModalWith<BetaContent>("OneShot");
    AddModalWith<SharedContent>("SharedOne");
    AddModalWith<SharedContent>("SharedTwo");

    AlphaContent* first = ModalsControllerUtility::Show<AlphaContent>(*controller);
    ASSERT_NE(first, nullptr);
    Frame();
    EXPECT_EQ(ModalsControllerUtility::Show<AlphaContent>(*controller), first);
    first->gameObject().GetComponent<CanvasModal>()->Hide(); // gone at the end of the frame
    // The hidden window still exists at this point, but a window on its way out must not be
    // reused, so a new one is made.
    AlphaContent* replacement = ModalsControllerUtility::Show<AlphaContent>(*controller);
    EXPECT_NE(replacement, first);
    EXPECT_NE(replacement, nullptr);

    BetaContent* once = ModalsControllerUtility::Show<BetaContent>(*controller);
    Frame();
    // The first window is still open, yet its template is not reusable, so the second call makes
    // another one.
    BetaContent* twice = ModalsControllerUtility::Show<BetaContent>(*controller);
    EXPECT_NE(once, nullptr);
    EXPECT_NE(twice, once);

    TestSupport::LogCapture log;
    // Two templates carry this class, so it cannot say which of them to open; the call fails with
    // an error instead of picking one.
    SharedContent* shared = nullptr;
    EXPECT_FALSE(ModalsControllerUtility::TryShow(*controller, shared));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Unknown modal with behaviour 'UiModalTests::SharedContent'"));
}

TEST_F(ModalsController, TryShowGivesTheModalWithItsContent) {
    AddModalWith<AlphaContent>("Alpha");
    AlphaContent* content = nullptr;
    CanvasModal* modal = nullptr;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((ModalsControllerUtility::TryShow<AlphaContent, CanvasModal>(*controller, content, modal)));
    EXPECT_EQ(&content->gameObject(), &modal->gameObject());

    TestSupport::LogCapture log;
    // No template carries GammaContent, so the call returns false and leaves the modal pointer
    // null.
    GammaContent* missing = nullptr;
    IModal* none = nullptr;
    EXPECT_FALSE(ModalsControllerUtility::TryShow(*controller, missing, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(ModalsController, ShowWithAComponentTheTemplateLacksFailsWithItsMessage) {
    auto modalPrefab = AddModalWith<AlphaContent>("Alpha");
    TestSupport::LogCapture log;
    // The template is given directly, so the mismatch shows only when its component is looked up:
    // the result is null and the error names both sides.
    EXPECT_EQ(controller->Show<BetaContent>(*modalPrefab), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Modal Alpha has no UiModalTests::BetaContent"));
}

TEST_F(ModalsController, ShowReactionsHearModalsOfTheirClassUntilForgotten) {
    auto modalPrefab = AddModalWith<AlphaContent>("Alpha");
    std::vector<std::pair<IModal*, AlphaContent*>> heard;
    // Kept in a variable because ForgetShow() is later given the same reaction to remove.
    Game::UI::ShowReaction<AlphaContent> reaction = [&](IModal* const& modal, AlphaContent* const& content) {
        heard.emplace_back(modal, content);
    };
    controller->ListenShow(reaction);

    AlphaContent* content = controller->Show<AlphaContent>(*modalPrefab);
    // No frame was stepped: the reaction runs during Show() itself.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, content);
    EXPECT_EQ(heard[0].first, content->gameObject().GetComponent<CanvasModal>());

    controller->ForgetShow(reaction);
    controller->Show<AlphaContent>(*modalPrefab);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ModalsController, ArgumentsReachTheModalUnlessTwoShareAClass) {
    auto modalPrefab = AddModalWith<ArgumentReader>("Reader");
    Payload one{1};
    Payload two{2};

    auto* single = controller->Show<ArgumentReader>(*modalPrefab, {Engine::DI::Argument::Of(one)});
    // Both arguments have the class Payload, so neither can be chosen. The modal is still made,
    // only without a payload.
    auto* both = controller->Show<ArgumentReader>(
        *modalPrefab, {Engine::DI::Argument::Of(one), Engine::DI::Argument::Of(two)});

    ASSERT_NE(single, nullptr);
    ASSERT_NE(both, nullptr);
    // Compares addresses: the modal gets the caller's object and not a copy, so the argument has
    // to outlive its use.
    EXPECT_EQ(single->payload, &one);
    EXPECT_EQ(single->modal, single->gameObject().GetComponent<CanvasModal>());
    EXPECT_EQ(both->payload, nullptr);
}

} // namespace
} // namespace UiModalTests
