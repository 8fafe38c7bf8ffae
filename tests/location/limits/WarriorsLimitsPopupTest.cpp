/*
 * Checks the limits popup from the records it reads to the effects of a press. A test fills the
 * battle records and the wallet, opens the scene, shows the popup and presses a button; it then
 * compares the panel's texts, the stored level, the coins left or the events raised. Refused
 * presses must leave level and coins as they were. Prices come from the fixture's table, where the
 * cost of leaving level n stands in the row for n + 1.
 */
#include "location/limits/LimitsFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace LimitsTest {
namespace {

class WarriorsLimitsPopupTest : public LimitsFixture {
protected:
    // Records go in before the popup is shown, so that it finds them when it builds its panels.
    // Their order in the list is their index in CollectionDataList, which the tests below rely on.
    void OpenPopupWith(std::initializer_list<std::pair<const char*, int>> levels) {
        for (const auto& [kind, level] : levels) {
            Battles().AddCollection(kind, level);
        }
        Open();
        popup->Show();
    }

    // Goes straight to the button whatever colour the panel has, so refused purchases can be tried
    // too.
    void Press(WarriorLimitsPanel& panel) { panel.upgradeButtonView->button->Press(); }
};

TEST_F(WarriorsLimitsPopupTest, PanelShowsTheLevelTheNextOneAndItsPrice) {
    struct Case {
        int level;
        int coins;
        const char* progress;
        float fill;
        const char* price;
        bool enabled;
        bool opened;
    };
    // Fill is the level divided by the spider's four levels, so level 2 gives 2 / 4 = 0.5. At
    // level 2 the 40 coins fall short of 100; at level 3 the 500 coins cover 150, but the wallet
    // has been given no wood for the 3 needed, so the look stays disabled.
    const Case cases[] = {
        {0, 20, "0 <sprite name=ArrowRight> 1", 0.0f, " <sprite name=coin> 10", true, false},
        {2, 40, "2 <sprite name=ArrowRight> 3", 0.5f, " <sprite name=coin> 100", false, true},
        {3, 500, "3 <sprite name=ArrowRight> 4", 0.75f, " <sprite name=coin> 150 <sprite name=wood> 3", false,
         true},
        {4, 500, "4", 1.0f, "Max", false, true},
    };
    Open();
    for (const Case& c : cases) {
        // Clears the previous case's record, so the popup has one spider entry, at this case's
        // level.
        Battles().ResetData(true);
        Battles().AddCollection("Spider", c.level);
        economy.SetResource("coin", c.coins);
        popup->Show();
        const WarriorLimitsPanel& panel = PanelOf("Spider");
        EXPECT_EQ(panel.progressLabel->text, c.progress) << c.level;
        EXPECT_FLOAT_EQ(panel.progress->fillAmount, c.fill) << c.level;
        EXPECT_EQ(PriceText(panel), c.price) << c.level;
        EXPECT_EQ(LooksEnabled(panel), c.enabled) << c.level;
        EXPECT_EQ(panel.openedPanel->activeSelf(), c.opened) << c.level;
        EXPECT_EQ(panel.lockedPanel->activeSelf(), !c.opened) << c.level;
        popup->OnCloseClick();
    }
}

// With 1000 coins in the wallet, an unchanged balance shows that nothing is charged at the top
// level.
TEST_F(WarriorsLimitsPopupTest, AtTheMaximumAPressOnlyTellsSo) {
    economy.SetResource("coin", 1000);
    OpenPopupWith({{"Spider", 4}});
    WarriorLimitsPanel& spider = PanelOf("Spider");
    ASSERT_TRUE(spider.isMaxLevel());

    Press(spider);

    EXPECT_EQ(TooltipText(spider), "This is the top level");
    EXPECT_EQ(Battles().CollectionDataList[0]->Level, 4);
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 1000.0);
}

// The step from level 2 to 3 costs 100 and the wallet holds 40. The press still gets an answer,
// but as a tooltip, with no level-up event.
TEST_F(WarriorsLimitsPopupTest, AShortPurseShowsWhatToProduceAndPaysNothing) {
    economy.SetResource("coin", 40);
    OpenPopupWith({{"Spider", 2}});
    int levelUps = 0;
    popup->OnLevelUpEvent.AddListener([&levelUps](const std::string&, const int&) { ++levelUps; });

    Press(PanelOf("Spider"));

    EXPECT_EQ(TooltipText(PanelOf("Spider")), "Not enough\n<sprite name=coin>coins");
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 40.0);
    EXPECT_EQ(Battles().CollectionDataList[0]->Level, 2);
    EXPECT_EQ(levelUps, 0);
}

// A closed kind is one at level 0. Its first row costs 50, so 60 coins leave 10. The same panel
// must then switch to its opened look and offer level 2 for 80, without the popup being reopened.
TEST_F(WarriorsLimitsPopupTest, AClosedKindBoughtHereOpens) {
    economy.SetResource("coin", 60);
    OpenPopupWith({{"Spider", 1}, {"Wizard", 0}});
    std::vector<std::pair<std::string, int>> levelUps;
    popup->OnLevelUpEvent.AddListener(
        [&levelUps](const std::string& kind, const int& level) { levelUps.emplace_back(kind, level); });
    WarriorLimitsPanel& wizard = PanelOf("Wizard");
    ASSERT_TRUE(wizard.lockedPanel->activeSelf());

    Press(wizard);

    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 10.0);
    // Index 1 is the wizard, the second record added.
    EXPECT_EQ(Battles().CollectionDataList[1]->Level, 1);
    EXPECT_FALSE(wizard.lockedPanel->activeSelf());
    EXPECT_TRUE(wizard.openedPanel->activeSelf());
    EXPECT_EQ(wizard.progressLabel->text, "1 <sprite name=ArrowRight> 2");
    EXPECT_EQ(PriceText(wizard), " <sprite name=coin> 80");
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0], std::make_pair(std::string("Wizard"), 1));
}

// The table has no rows for druids, so level 0 already equals the maximum. A fill of 1 is
// expected, which a plain division of 0 by 0 would not give.
TEST_F(WarriorsLimitsPopupTest, KindWithoutLevelsIsAtItsMaximumOfZero) {
    OpenPopupWith({{"Druid", 0}});
    const WarriorLimitsPanel& druid = PanelOf("Druid");
    EXPECT_EQ(druid.progressLabel->text, "0");
    EXPECT_EQ(PriceText(druid), "Max");
    EXPECT_FLOAT_EQ(druid.progress->fillAmount, 1.0f);
}

TEST_F(WarriorsLimitsPopupTest, OpeningBuildsOnePanelPerKindAndClosingRemovesThem) {
    Battles().AddCollection("Spider", 1);
    Battles().AddCollection("Wizard", 0);
    Open();
    std::vector<bool> activity;
    popup->OnPopupActivityChangedEvent.AddListener(
        [&activity](const bool& active) { activity.push_back(active); });

    popup->Show();
    // This call meets an open popup: it raises the activity event again but leaves the panel count
    // at two, which is why the list at the end reads true, true, false.
    popup->Show();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_EQ(popup->Panels().size(), 2u) << "a second opening does not stack panels";
    EXPECT_EQ(popup->Panels()[0]->Collection(), "Spider");
    EXPECT_EQ(popup->Panels()[1]->Collection(), "Wizard");

    popup->OnCloseClick();
    runtime.Step(Frame);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(popup->Panels().empty());
    EXPECT_EQ(popup->panelsParent->childCount(), 0u);
    EXPECT_EQ(activity, (std::vector<bool>{true, true, false}));
}

TEST_F(WarriorsLimitsPopupTest, ButtonOpensThePopup) {
    Battles().AddCollection("Spider", 1);
    Open();
    // Goes through the button component, so the link from click to popup is tested and not Show()
    // alone.
    upgradeButton->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->Panels().size(), 1u);
}

// The wizard is at its maximum of 2, so the spider's price of 25 alone decides the marker. The
// wallet goes to 25, 24 and 25 again, then the purchase leaves nothing.
TEST_F(WarriorsLimitsPopupTest, MarkerFollowsWhetherSomeNextLevelIsAffordable) {
    Battles().AddCollection("Spider", 1);
    Battles().AddCollection("Wizard", 2);
    economy.SetResource("coin", 0);
    Open();
    Engine::GameObject& marker = *upgradeButton->upgradeMarker;
    EXPECT_FALSE(marker.activeSelf());

    resources.TryAddResource("coin", 25); // the spider's level 2
    EXPECT_TRUE(marker.activeSelf());
    resources.TryAddResource("coin", -1);
    EXPECT_FALSE(marker.activeSelf());
    // A kind at its maximum has no next price, and updating the marker must not log that as an
    // error.
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "Price is NOT correct "))
        << "wizards are at their maximum";

    resources.TryAddResource("coin", 1);
    popup->Show();
    Press(PanelOf("Spider"));
    EXPECT_EQ(Battles().CollectionDataList[0]->Level, 2);
    EXPECT_FALSE(marker.activeSelf()) << "the next spider level costs 100";
}

} // namespace
} // namespace LimitsTest
