/*
 * Checks the spawn panel by what a player does and sees: opening a kind for its price, producing
 * units up to the kind's limit and the party's, and the labels, colours and pointers that follow.
 * A typical test writes levels or coins, opens the panel, presses buttons through their Button
 * component and compares the records, the economy, the board and the texts. Records have to be
 * written before the panel opens, because a run without any gets them filled in. The later tests
 * raise battle events directly, let real time pass or destroy the panel to check that its
 * listeners are gone.
 */
#include "location/spawn/SpawnPanelFixture.h"
#include "progress/ProgressSlot.h"

#include <gtest/gtest.h>

namespace SpawnTest {
namespace {

using Game::Balance::EntityType;

class SpawnUnitsPanelTest : public SpawnPanelFixture {
protected:
    // Dereferences the button, so the kind must have one at the current location. Zero times
    // presses nothing, which the party bar test relies on for its first case. No frame runs
    // between the presses.
    void Press(const std::string& kind, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ButtonOf(kind)->GetComponent<Engine::UI::Button>()->Press();
        }
    }

    // Counts what stands on the board instead of trusting the panel's own counter. Cells without
    // an object are skipped.
    int UnitsOfKind(EntityType type) {
        int count = 0;
        for (MergeTest::MergeCell* cell : board->Cells()) {
            if (cell->CellObject() != nullptr && cell->CellObject()->Type() == type) {
                ++count;
            }
        }
        return count;
    }

    // The records keep the order of the list, so tests find the second pair at index 1. The cells
    // are opened before the panel so that produced units have room.
    void OpenWithLevels(std::initializer_list<std::pair<const char*, int>> levels) {
        for (const auto& [kind, level] : levels) {
            Battles().AddCollection(kind, level);
        }
        OpenAllCellsInSave();
        OpenPanel();
    }
};

TEST_F(SpawnUnitsPanelTest, NewRunOpensOnlyTheSpiderAndShowsThePricesOfTheOthers) {
    OpenAllCellsInSave();
    OpenPanel();

    // The test added no records, so these three were filled in when the panel opened, in the order
    // of the units table. Only the first kind starts at level 1.
    ASSERT_EQ(Battles().CollectionDataList.size(), 3u);
    const std::pair<const char*, int> expected[] = {{"Spider", 1}, {"Wizard", 0}, {"Druid", 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Battles().CollectionDataList[i]->Collection, expected[i].first);
        EXPECT_EQ(Battles().CollectionDataList[i]->Level, expected[i].second);
    }
    ASSERT_EQ(panel->SpawnUnitButtons().size(), 3u);
    SpawnUnitButton& spider = *ButtonOf("Spider");
    EXPECT_TRUE(spider.isOpened());
    // The counter reads units left over the limit: 1/1 before any press, and 0/2 once both units
    // of a level 2 kind are out.
    EXPECT_EQ(CounterText(spider), "1/1");
    EXPECT_TRUE(spider.openedDefaultView->activeSelf());
    EXPECT_FALSE(spider.openedFirstView->activeSelf());
    EXPECT_FALSE(spider.locked->activeSelf());
    EXPECT_TRUE(spider.opened->activeSelf());
    EXPECT_EQ(spider.icon->sprite, "units/spider_1");

    SpawnUnitButton& wizard = *ButtonOf("Wizard");
    EXPECT_FALSE(wizard.isOpened());
    // The leading space belongs to the text, as each resource adds a space, its sprite, another
    // space and the amount.
    EXPECT_EQ(PriceText(wizard), " <sprite name=coin> 50");
    EXPECT_TRUE(wizard.openedFirstView->activeSelf());
    EXPECT_FALSE(wizard.openedDefaultView->activeSelf());
    EXPECT_EQ(PriceText(*ButtonOf("Druid")), " <sprite name=coin> 60 <sprite name=wood> 5");
}

TEST_F(SpawnUnitsPanelTest, SavedLevelsAreKeptAndNotFilledAgain) {
    OpenWithLevels({{"Wizard", 2}});

    ASSERT_EQ(Battles().CollectionDataList.size(), 1u);
    EXPECT_EQ(CounterText(*ButtonOf("Wizard")), "2/2");
    // Kinds without an entry are still offered, closed.
    EXPECT_FALSE(ButtonOf("Spider")->isOpened());
}

TEST_F(SpawnUnitsPanelTest, KindsThatAreNoUnitOrHaveNoPriceGetNoButton) {
    // Of the three kinds of location 2, Dragon is no known type and is logged, SkeletonArcher has
    // no price row, and Spider remains. The location has to be set before the panel opens.
    storage.Get<Game::Progress::ProgressSlot>()->CurrentLocation = 2;
    OpenPanel();

    ASSERT_EQ(panel->SpawnUnitButtons().size(), 1u);
    EXPECT_EQ(panel->SpawnUnitButtons()[0]->UnitType(), EntityType::Spider);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Try create button for unit id 'Dragon', but it's entity type is unknown."));
}

TEST_F(SpawnUnitsPanelTest, PayingTheOpeningPriceOpensTheKind) {
    // The purse is filled before opening, so the closed button already starts with the enabled
    // background. Paying 50 of the 60 coins leaves 10.
    economy.SetResource("coin", 60);
    OpenWithLevels({{"Spider", 1}, {"Wizard", 0}});
    SpawnUnitButton& wizard = *ButtonOf("Wizard");
    EXPECT_EQ(wizard.iconBack->sprite, "spawn_enabled");

    Press("Wizard");

    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 10.0);
    EXPECT_EQ(Battles().CollectionDataList[1]->Level, 1);
    EXPECT_TRUE(wizard.isOpened());
    EXPECT_EQ(CounterText(wizard), "1/1");
    EXPECT_TRUE(wizard.openedDefaultView->activeSelf());
    EXPECT_FALSE(wizard.openedFirstView->activeSelf());
    EXPECT_EQ(UnitsOfKind(EntityType::Wizard), 0) << "buying opens the kind, it produces nothing";
}

TEST_F(SpawnUnitsPanelTest, AShortPurseShowsWhatToProduceAndPaysNothing) {
    // 40 coins are short of the Wizard's 50, so the press must leave both the purse and the level
    // alone and name the missing resource.
    economy.SetResource("coin", 40);
    OpenWithLevels({{"Spider", 1}, {"Wizard", 0}});

    Press("Wizard");

    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 40.0);
    EXPECT_EQ(Battles().CollectionDataList[1]->Level, 0);
    EXPECT_EQ(TooltipText(*ButtonOf("Wizard")), "Not enough\n<sprite name=coin>coins");
    EXPECT_TRUE(TooltipShown(*ButtonOf("Wizard")));
}

TEST_F(SpawnUnitsPanelTest, ProducesUntilTheUnitLimitAndAgainAfterTheBattleStarted) {
    OpenWithLevels({{"Spider", 2}});
    SpawnUnitButton& spider = *ButtonOf("Spider");

    Press("Spider", 2);
    EXPECT_EQ(UnitsOfKind(EntityType::Spider), 2);
    EXPECT_EQ(CounterText(spider), "0/2");
    EXPECT_EQ(spider.iconBack->sprite, "spawn_disabled");

    // The third press goes over the kind's limit of 2, so the board keeps its two spiders and the
    // button explains why.
    Press("Spider");
    EXPECT_EQ(UnitsOfKind(EntityType::Spider), 2);
    EXPECT_EQ(TooltipText(spider), "No more units of this kind");
    EXPECT_TRUE(TooltipShown(spider));

    units->ResetUnitsCount(); // what a battle start does
    EXPECT_EQ(CounterText(spider), "2/2");
    Press("Spider");
    // The reset put the count back to zero, so this press is the first of a new round.
    EXPECT_EQ(spider.CurrentCount(), 1);
}

TEST_F(SpawnUnitsPanelTest, AFullPartyRefusesEveryOpenedKind) {
    // The party holds five. Levels 9 and 3 keep both kinds below their own limits, so the refusals
    // below can come only from the full party.
    OpenWithLevels({{"Spider", 9}, {"Wizard", 3}});

    Press("Spider", 5);
    ASSERT_EQ(UnitsOfKind(EntityType::Spider), 5);
    EXPECT_FALSE(panel->IsSpawnAvailable());

    for (const char* kind : {"Spider", "Wizard"}) {
        Press(kind);
        EXPECT_EQ(TooltipText(*ButtonOf(kind)), "The party is full") << kind;
    }
    EXPECT_EQ(UnitsOfKind(EntityType::Wizard), 0);
    EXPECT_EQ(ButtonOf("Wizard")->CurrentCount(), 0) << "a refused press is not counted";
    // Only the button pressed last shows its message.
    EXPECT_FALSE(TooltipShown(*ButtonOf("Spider")));
}

TEST_F(SpawnUnitsPanelTest, PartyBarFollowsTheUnitsProduced) {
    struct Case {
        int produced;
        float fill;
        const char* caption;
        Engine::Color color;
    };
    const Case cases[] = {{0, 0.0f, "Party limit", Engine::Color::White()},
                          {3, 0.6f, "Party limit", Engine::Color::White()},
                          {5, 1.0f, "Party is full!", Engine::Color::Red()}};
    OpenWithLevels({{"Spider", 9}});
    int produced = 0;
    for (const Case& c : cases) {
        // Presses just the difference to the previous case: 0, then 3, then 2. With a party of
        // five, three units fill the bar to 3 / 5 = 0.6.
        Press("Spider", c.produced - produced);
        produced = c.produced;
        EXPECT_FLOAT_EQ(panel->partyLimitProgressBar->fillAmount, c.fill) << c.produced;
        EXPECT_EQ(panel->partyLabel->text, c.caption) << c.produced;
        EXPECT_EQ(panel->partyLabel->color, c.color) << c.produced;
        EXPECT_EQ(panel->UnitsCount(), c.produced);
    }
}

TEST_F(SpawnUnitsPanelTest, ClosedKindBackgroundFollowsThePurse) {
    OpenWithLevels({{"Spider", 1}, {"Wizard", 0}});
    SpawnUnitButton& wizard = *ButtonOf("Wizard");
    EXPECT_EQ(wizard.iconBack->sprite, "spawn_disabled");

    // The coins go through the resources controller while the panel is open, so the button has to
    // react to the change. Exactly 50 is enough to enable it, and 49 is not.
    resources.TryAddResource("coin", 50);
    EXPECT_EQ(wizard.iconBack->sprite, "spawn_enabled");
    resources.TryAddResource("coin", -1);
    EXPECT_EQ(wizard.iconBack->sprite, "spawn_disabled");
}

TEST_F(SpawnUnitsPanelTest, ButtonsAreHiddenFromBattleStartToBattleEnd) {
    OpenPanel();
    // Takes the container's object before the events, since the checks are about its own active
    // flag and not about the single buttons.
    Engine::GameObject& buttons = panel->butttonsContainer->gameObject();

    Battle().OnBattleStartEvent.Invoke();
    EXPECT_FALSE(buttons.activeSelf());
    Battle().OnBattleEndEvent.Invoke(false);
    EXPECT_TRUE(buttons.activeSelf());
}

TEST_F(SpawnUnitsPanelTest, IsInitedAfterTwoTenthsOfARealSecond) {
    OpenPanel();
    int raised = 0;
    panel->OnInitedEvent.AddListener([&raised] { ++raised; });
    // With game time stopped, only real time can finish the wait. After 0.15 s it is still running
    // and after 0.25 s it is over; the further half second shows that the event is raised just
    // once.
    runtime.time().timeScale = 0.0f;

    runtime.StepSeconds(0.15, Frame);
    EXPECT_FALSE(panel->IsInited());
    runtime.StepSeconds(0.1, Frame);
    EXPECT_TRUE(panel->IsInited());
    runtime.StepSeconds(0.5, Frame);
    EXPECT_EQ(raised, 1);
}

TEST_F(SpawnUnitsPanelTest, SpawnPointerGoesToTheButtonOfTheKind) {
    OpenPanel();
    Engine::Transform& pointer = panel->spawnTooltip->transform();
    EXPECT_FALSE(pointer.gameObject().activeSelf());

    // Dragon has no button at location 1, so the pointer has nowhere to go and stays hidden.
    panel->ShowSpawnTooltip("Dragon");
    EXPECT_FALSE(pointer.gameObject().activeSelf());

    panel->ShowSpawnTooltip("Wizard");
    EXPECT_TRUE(pointer.gameObject().activeSelf());
    EXPECT_EQ(pointer.localPosition(), ButtonOf("Wizard")->transform().localPosition());
    runtime.StepSeconds(0.5, Frame);
    // The hand moves inside the pointer, so the pointer itself can stay at the button's position
    // while its child rises.
    EXPECT_GT(pointer.GetChild(0)->localPosition().y, 60.0f);

    panel->HideSpawnTooltip();
    EXPECT_FALSE(pointer.gameObject().activeSelf());
}

TEST_F(SpawnUnitsPanelTest, DestroyedPanelLetsGoOfWhatOutlivesIt) {
    OpenAllCellsInSave();
    OpenPanel();
    // The record belongs to the storage, so this reference stays good after the panel is
    // destroyed.
    Game::Battle::CollectionData& wizard = *Battles().CollectionDataList[1];
    // Without a listener to begin with, the zero expected after the destruction would prove
    // nothing.
    ASSERT_GT(wizard.OnLevelChangedEvent.ListenerCount(), 0u);

    Engine::DestroyImmediate(&panel->gameObject());

    EXPECT_EQ(wizard.OnLevelChangedEvent.ListenerCount(), 0u);
    EXPECT_EQ(resources.OnResourceChanged.ListenerCount(), 0u);
    // Raising everything the panel and its buttons listened to reaches nobody that is gone.
    Battle().OnBattleStartEvent.Invoke();
    Battle().OnBattleEndEvent.Invoke(true);
    wizard.LevelUp();
    resources.TryAddResource("coin", 5);
    units->ResetUnitsCount();
    // The units controller must still produce without the panel; the cells were opened at the
    // start to leave room for this unit.
    EXPECT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));
}

} // namespace
} // namespace SpawnTest
