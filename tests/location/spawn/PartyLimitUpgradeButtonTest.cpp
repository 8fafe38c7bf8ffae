/*
 * Checks the button that buys a higher unit limit, from the price on it to the wallet and the
 * limit afterwards. OpenButton() lays down the limit table, opens the base fixture's panel and
 * adds the button on a canvas of its own. The tests set the coins first, then press or call the
 * click handler, and read the limit from the controller in the scope.
 */
#include "location/spawn/PartyLimitUpgradeButton.h"

#include "location/spawn/SpawnPanelFixture.h"
#include "ui/Widgets/ButtonView.h"

#include <gtest/gtest.h>

namespace SpawnTest {
namespace {

using Game::Location::Spawn::PartyLimitUpgradeButton;

/// The party limit button over a board whose merge-limit line has two levels to buy: 8 units at first, 9
/// for 30 coins, 10 for 60 more.
class PartyLimitUpgradeButtonTest : public SpawnPanelFixture {
protected:
    // OpenPanel() comes before the button is built, since the injection below needs the scope to
    // exist. The view is linked before that injection.
    void OpenButton() {
        SetMergeLimitTable("0\t8\n30\t9\n60\t10\n");
        OpenPanel();
        {
            Engine::Runtime::AwakeBatch batch(runtime);
            auto& canvas = Engine::UI::Canvas::Create("PartyCanvas");
            Engine::GameObject& object =
                Engine::UI::RectTransform::CreateObject("PartyLimitButton", &canvas.transform());
            auto& view = object.AddComponent<Game::UI::ButtonView>();
            view.image = &object.AddComponent<Engine::UI::Image>();
            view.button = &object.AddComponent<Engine::UI::Button>();
            view.priceLabel = &Engine::UI::RectTransform::CreateObject("Price", &object.transform())
                                   .AddComponent<Engine::UI::Text>();
            button = &object.AddComponent<PartyLimitUpgradeButton>();
            button->buttonView = &view;
            scope->InjectGameObject(object);
        }
        runtime.Step(Frame);
    }

    // Button() is the view's accessor, while the lowercase button is the component under test.
    Engine::UI::Button& Pressable() const { return *button->buttonView->Button(); }
    std::string Price() const { return button->buttonView->priceLabel->text; }

    PartyLimitUpgradeButton* button = nullptr;
};

// Coins run 40 - 30 = 10, then 10 + 50 = 60, then 60 - 60 = 0. The price shown is for the next
// step alone, not a running total, and after the last row it turns into Max.
TEST_F(PartyLimitUpgradeButtonTest, APressBuysTheNextLevelAndTheButtonFollowsTheWallet) {
    economy.SetResource("coin", 40);
    OpenButton();
    const auto& limits = scope->Resolve<Game::Merge::MergeGridUnitsController>();
    ASSERT_EQ(limits.MaxUnitCount().Value(), 8);
    EXPECT_EQ(Price(), " <sprite name=coin> 30");
    EXPECT_TRUE(Pressable().interactable());

    Pressable().Press();

    EXPECT_EQ(limits.MaxUnitCount().Value(), 9);
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 10.0);
    EXPECT_EQ(Price(), " <sprite name=coin> 60");
    EXPECT_FALSE(Pressable().interactable()) << "10 coins do not pay 60";

    resources.TryAddResource("coin", 50);
    EXPECT_TRUE(Pressable().interactable()) << "the button follows the wallet";
    Pressable().Press();

    EXPECT_EQ(limits.MaxUnitCount().Value(), 10);
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 0.0);
    EXPECT_EQ(Price(), "Max");
    EXPECT_FALSE(Pressable().interactable());
}

// Calling the handler directly skips the button's interactable state, so the handler itself must
// refuse: 20 coins do not cover 30.
TEST_F(PartyLimitUpgradeButtonTest, AShortWalletPaysNothing) {
    economy.SetResource("coin", 20);
    OpenButton();
    button->OnUpgradeClick(); // a press the look did not stop

    EXPECT_EQ(scope->Resolve<Game::Merge::MergeGridUnitsController>().MaxUnitCount().Value(), 8);
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 20.0);
    EXPECT_FALSE(Pressable().interactable());
}

} // namespace
} // namespace SpawnTest
