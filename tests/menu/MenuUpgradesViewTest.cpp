/*
 * Checks the upgrades track from the record of purchases to the screen: which row is next, what
 * can be bought, what a purchase costs and saves, and where the track scrolls. Show writes the
 * record and the stars, builds the tab, opens the scene and calls Init. Tests then click rows or
 * step time and compare the view with the bought list and the wallet. Upgrades are bought strictly
 * in table order, so the next one is the first id missing from the record, and much of what the
 * track shows follows from that.
 */
#include "MenuFixture.h"
#include "engine/core/Camera.h"
#include "progress/GameController.h"

#include <algorithm>

namespace MenuTests {
namespace {

class MenuUpgradesViewTest : public MenuFixture {
protected:
    /// Builds the tab with `bought` recorded and `stars` held, and fills it as the menu does.
    MenuUpgradesView& Show(std::vector<int> bought, double stars) {
        // The record and the stars are set before the tab is opened and filled, so the first state
        // already reflects them.
        Bought().UpgradesBought = std::move(bought);
        Economy().SetResource("star", stars);
        MenuUpgradesView& view = BuildUpgrades();
        Open();
        view.Init();
        return view;
    }

    // True for bought rows and for the next one, even when its price cannot be paid; whether it
    // can is CanBuy's answer.
    static bool Reached(const MenuUpgradeView& row) { return row.canBuyGo->activeSelf(); }
    // The panel with the title and the buy button is open on the next row to buy and closed on the
    // others.
    static bool Panel(const MenuUpgradeView& row) { return row.buyPanel->activeSelf(); }
    // The share of the current level's upgrades that are bought, from 0 to 1.
    static float BarFill(const MenuUpgradesView& view) { return view.levelBars.front()->anchorMax().x; }
};

TEST_F(MenuUpgradesViewTest, TheFirstUpgradeNotBoughtIsTheNextOneAndTheRestStayLocked) {
    MenuUpgradesView& view = Show({1}, 10);

    // Rows in table order, with a marker opening level 2 (level 1 has none).
    ASSERT_EQ(view.Items().size(), 5u);
    ASSERT_EQ(view.ItemsLevel().size(), 1u);
    // Items mixes rows and markers: upgrades 1 to 3 take positions 0 to 2, the marker of level 2
    // comes at 3, and upgrade 4 follows at 4.
    EXPECT_EQ(view.Items()[3]->gameObject().GetComponent<MenuLevelView>(), view.ItemsLevel()[0].Get());
    EXPECT_EQ(view.ItemsLevel()[0]->Level(), 2);
    EXPECT_EQ(view.ItemsLevel()[0]->levelLabel->text, "Level 2");
    EXPECT_FALSE(view.ItemsLevel()[0]->filled->activeSelf()) << "level 2 is not reached";

    MenuUpgradeView* second = Row(view, 2);
    ASSERT_EQ(view.Current(), second);
    EXPECT_TRUE(Panel(*second));
    EXPECT_TRUE(Reached(*Row(view, 1)));
    EXPECT_TRUE(Reached(*second));
    EXPECT_FALSE(Reached(*Row(view, 3)));
    EXPECT_FALSE(Reached(*Row(view, 4)));
    EXPECT_FALSE(Panel(*Row(view, 1)) || Panel(*Row(view, 3)) || Panel(*Row(view, 4)));
    EXPECT_TRUE(Row(view, 1)->boughtMark->activeSelf());
    EXPECT_FALSE(second->boughtMark->activeSelf());

    // Level 1 has three upgrades and one of them is bought.
    EXPECT_FLOAT_EQ(BarFill(view), 1.0f / 3.0f);
    EXPECT_EQ(view.levelLabels.front()->text, "Level 1");
    // Upgrade 2 costs 3 stars and 10 are held.
    EXPECT_TRUE(second->CanBuy());
    EXPECT_TRUE(view.notificator->activeSelf()) << "the badge tells an upgrade can be bought";
}

TEST_F(MenuUpgradesViewTest, AnIdBoughtOutOfOrderCountsAsLocked) {
    // Upgrade 1 is missing from the record, so it is the next one, and the purchase of 2 behind it
    // counts neither as reached nor in the bar.
    MenuUpgradesView& view = Show({2}, 0);
    EXPECT_EQ(view.Current(), Row(view, 1));
    EXPECT_FALSE(Reached(*Row(view, 2))) << "row 2 comes after the next purchase";
    EXPECT_FALSE(Panel(*Row(view, 2)));
    EXPECT_FLOAT_EQ(BarFill(view), 0.0f);
    EXPECT_FALSE(view.Current()->CanBuy()) << "no stars";
    EXPECT_FALSE(view.notificator->activeSelf());
}

TEST_F(MenuUpgradesViewTest, WithEverythingBoughtTheLastEntryIsCurrentAndTheBarsAreFull) {
    // Nothing is left to buy, yet Current stays on the last row and is not null. The 50 stars show
    // that the badge depends on an upgrade being for sale and not just on the wallet.
    MenuUpgradesView& view = Show({1, 2, 3, 4}, 50);
    EXPECT_EQ(view.Current(), Row(view, 4));
    for (const auto& row : view.ItemsUpgrade()) {
        EXPECT_FALSE(Panel(*row)) << row->UpgradeInfo().Id;
        EXPECT_TRUE(Reached(*row)) << row->UpgradeInfo().Id;
    }
    EXPECT_FLOAT_EQ(BarFill(view), 1.0f);
    EXPECT_EQ(view.levelLabels.front()->text, "Level 2");
    EXPECT_TRUE(view.ItemsLevel()[0]->filled->activeSelf());
    EXPECT_FALSE(view.notificator->activeSelf());
}

TEST_F(MenuUpgradesViewTest, RowsNameTheirStatAndBonusAndTakeItsPicture) {
    struct Case {
        int id;
        const char* title;
        const char* sprite;
    };
    const Case cases[] = {
        {1, "Health +10%", "Upgrade_Health"},
        {2, "Attack +5%", "upgrade_ATTACK"}, // the attack is a percentage too
        {3, "Armor +8%", "upgrade_armor"},
        {4, "Attack speed +15%", "upgrade_attackrate"},
    };
    // Show is not used, because the record changes with each case and the same view is refreshed.
    Bought().UpgradesBought.clear();
    MenuUpgradesView& view = BuildUpgrades();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The title is written on the row that is the next to buy.
        Bought().UpgradesBought.clear();
        // Records the upgrades before the case's own, which makes it the next: for id 3 the record
        // becomes 1 and 2, and for id 1 it stays empty.
        for (int id = 1; id < c.id; ++id) {
            Bought().UpgradesBought.push_back(id);
        }
        view.Refresh();
        MenuUpgradeView* row = Row(view, c.id);
        ASSERT_EQ(view.Current(), row);
        EXPECT_EQ(row->title->text, c.title);
        EXPECT_EQ(row->icons.front()->sprite, c.sprite);
        // The price is shown without decimals, for example 100 for upgrade 3.
        EXPECT_EQ(row->buyButtonLabel->text, Engine::Text::FormatFixed(row->Price(), 0));
    }
    EXPECT_EQ(Row(view, 1)->statLabel->text, "+10%") << "every row shows its bonus";
}

TEST_F(MenuUpgradesViewTest, TheTrackSpeaksThePlayersLanguage) {
    using Game::Localization::Localizator;
    // Set before Show, since the texts are written while the tab opens and fills.
    Localizator::SetRunLanguage(Engine::SystemLanguage::Russian);
    MenuUpgradesView& view = Show({}, 0);
    EXPECT_EQ(Row(view, 1)->title->text, "Здоровье +10%");
    EXPECT_EQ(view.levelLabels.front()->text, "Уровень 1");
    EXPECT_EQ(view.ItemsLevel()[0]->levelLabel->text, "Уровень 2");
    // The language is shared by the whole process. If a failure ends the test before this line,
    // the next MenuFixture sets English again in its constructor.
    Localizator::SetRunLanguage(Engine::SystemLanguage::English);
}

TEST_F(MenuUpgradesViewTest, BuyingNeedsTheStarsAndHappensOnce) {
    // Upgrade 3 costs 100 stars.
    MenuUpgradesView& view = Show({1, 2}, 99);
    MenuUpgradeView* row = Row(view, 3);
    ASSERT_EQ(view.Current(), row);
    EXPECT_FALSE(row->CanBuy());
    // One star short of the price of 100, the click must leave both the record and the wallet
    // alone.
    row->OnClick();
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 99.0);

    // The star is added through the wallet's controller and not straight into the slot, and the
    // row has to answer for it without a refresh by the test.
    resources->TryAddResource("star", 1);
    EXPECT_TRUE(row->CanBuy()) << "the button follows the wallet";
    // Clears the mark for unsaved changes, so finding it set below proves that the purchase asked
    // for a save.
    Bought().UnsetDirty(0);
    row->buyButton->onClick.Invoke();
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 0.0);
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Bought().IsDirty(0));
    EXPECT_TRUE(view.viewAnimator->IsInState(MenuUpgradesView::UpgradeState));
    EXPECT_EQ(view.Current(), Row(view, 4)) << "the track moved on";

    // The same row bought again changes nothing, even with the stars for it.
    resources->TryAddResource("star", 200);
    // Row 3 is no longer the next one, so the click is refused although 200 stars would pay for
    // it.
    row->OnClick();
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 200.0);
}

TEST_F(MenuUpgradesViewTest, OnlyTheNextUpgradeCanBeBoughtAndTheLastOfALevelOpensTheNext) {
    // With 500 stars the price stops nobody, so a refusal below can come from the order alone.
    MenuUpgradesView& view = Show({1, 2}, 500);
    // Upgrade 4 belongs to level 2, which the track has not reached.
    Row(view, 4)->OnClick();
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 500.0);

    // Buying the last upgrade of level 1 reaches level 2.
    Row(view, 3)->OnClick();
    EXPECT_EQ(view.Current(), Row(view, 4));
    EXPECT_TRUE(view.ItemsLevel()[0]->filled->activeSelf());
    EXPECT_EQ(view.levelLabels.front()->text, "Level 2");
    // The bar now measures level 2, where none of its one upgrade is bought yet.
    EXPECT_FLOAT_EQ(BarFill(view), 0.0f);
    EXPECT_EQ(view.Items().size(), 5u) << "refreshes reuse the entries";
    Row(view, 4)->OnClick();
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1, 2, 3, 4}));
    // 500 less 100 for upgrade 3 and 5 for upgrade 4.
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 395.0);
}

TEST_F(MenuUpgradesViewTest, APurchaseIsKeptAcrossARestartAndBuyingGoesOnFromIt) {
    {
        // The inner block ends the life of this reference before Close destroys the view behind
        // it.
        MenuUpgradesView& view = Show({}, 6);
        Row(view, 1)->OnClick();
        ASSERT_EQ(Bought().UpgradesBought, (std::vector<int>{1}));
        // Gives the storage time to write the purchase to the folder before it is replaced.
        runtime.StepSeconds(1.1, Frame); // one save period
    }
    Close();
    OpenStorage();
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1})) << "the record was loaded";
    // 6 stars less the 2 of upgrade 1; wallet and record must come back together.
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 4.0);

    MenuUpgradesView& view = BuildUpgrades();
    Open();
    view.Init();
    ASSERT_EQ(view.Current(), Row(view, 2));
    Row(view, 2)->OnClick();
    EXPECT_EQ(Bought().UpgradesBought, (std::vector<int>{1, 2}));
    // 4 stars less the 3 of upgrade 2.
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 1.0);
}

TEST_F(MenuUpgradesViewTest, TheStarCounterCountsUpFromTheStarsOfTheLastRun) {
    // The stars won in the last battle are already part of the 10 held, so the counter starts from
    // 10 - 4 = 6.
    Game::Progress::GameController::RewardsDuringThisBattle = 4;
    MenuUpgradesView& view = Show({}, 10);
    Game::UI::UiCounter& counter = *view.coins.front();
    EXPECT_EQ(counter.label->text, "6");
    // Opening the menu uses the reward up, so another opening would not count it a second time.
    // The value is static and would otherwise also reach later tests.
    EXPECT_EQ(Game::Progress::GameController::RewardsDuringThisBattle, 0);
    runtime.StepSeconds(0.5, Frame);
    // Half of the one second count is over: 6 plus half of 4.
    EXPECT_EQ(counter.label->text, "8");
    runtime.StepSeconds(0.6, Frame);
    // 1.1 seconds have passed in all, so the count has ended and rests on the real amount.
    EXPECT_EQ(counter.label->text, "10");

    // A purchase shows the stars left.
    Row(view, 1)->OnClick();
    // Upgrade 1 costs 2 stars, and the new amount appears at once, with no frame run in between.
    EXPECT_EQ(counter.label->text, "8");
}

TEST_F(MenuUpgradesViewTest, ScrollingPutsTheCurrentRowInTheMiddleOfTheScreen) {
    MenuUpgradesView& view = Show({1, 2, 3}, 0);
    // Entries 300, 300, 300, 200 (the marker), 300 wide: 1400 in all; row 4 is the last.
    const auto& current = *view.Current()->gameObject().GetComponent<Engine::UI::RectTransform>();
    // Turns the layout's units into screen pixels, so that entry positions and the screen's width
    // can be compared.
    const float s = current.transform().lossyScale().x;
    const auto screen = static_cast<float>(Engine::Screen::width());
    // The centre of row 4 lies at 3 * 300 + 200 + 150 = 1250. Taking off half a screen gives the
    // left edge that centres it, and dividing by the track's length beyond one screen turns that
    // into a scroll position from 0 to 1.
    const float expected = std::clamp((1250.0f * s - screen / 2.0f) / (1400.0f * s - screen), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(view.ScrollPosition(current), expected);
    const auto& first = *Row(view, 1)->gameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(view.ScrollPosition(first), 0.0f) << "clamped at the start of the track";
    const auto& second = *Row(view, 2)->gameObject().GetComponent<Engine::UI::RectTransform>();
    // The centre of row 2 lies at 300 + 150 = 450.
    EXPECT_FLOAT_EQ(view.ScrollPosition(second),
                    std::clamp((450.0f * s - screen / 2.0f) / (1400.0f * s - screen), 0.0f, 1.0f));

    // The extra 0.05 seconds go just past the delay. Being at the target already shows that the
    // first opening jumps and does not glide.
    runtime.StepSeconds(MenuUpgradesView::ScrollDelay + 0.05, Frame);
    EXPECT_NEAR(view.scrollRect->horizontalNormalizedPosition(), expected, 1e-3f) << "at once when opened";

    // Each time the tab is shown again it glides to the current row over a second.
    view.scrollRect->SetHorizontalNormalizedPosition(0.0f);
    // Switching the tab off and on is what counts as showing it again, and the position was put
    // back to 0 so that the glide has a way to go.
    view.gameObject().SetActive(false);
    view.gameObject().SetActive(true);
    // Half a second into the glide the test asks just for a place between start and target, which
    // leaves the shape of the motion open.
    runtime.StepSeconds(MenuUpgradesView::ScrollDelay + 0.5, Frame);
    const float halfway = view.scrollRect->horizontalNormalizedPosition();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, expected);
    // 1.1 seconds after the delay the glide of one second is over.
    runtime.StepSeconds(0.6, Frame);
    EXPECT_NEAR(view.scrollRect->horizontalNormalizedPosition(), expected, 1e-3f);
}

TEST_F(MenuUpgradesViewTest, ResetForgetsEveryPurchase) {
    MenuUpgradesView& view = Show({1, 2}, 0);
    // Cleared first, so the mark found below comes from Reset, which has to save the emptied
    // record.
    Bought().UnsetDirty(0);
    view.Reset();
    EXPECT_TRUE(Bought().UpgradesBought.empty());
    EXPECT_TRUE(Bought().IsDirty(0));
    // With no purchases recorded, the first upgrade is the next one again without the test calling
    // Refresh.
    EXPECT_EQ(view.Current(), Row(view, 1));
}

} // namespace
} // namespace MenuTests
