/*
 * Follows the choice of a reward tile from wave data to storage area. The location phase drives
 * it: entering the choosing phase builds an offer from the last wave's rewards and opens a window
 * of cards, and pressing a card hands its tile and buff to the storage. A fake storage records the
 * calls it gets by name, in order, so tests can compare whole sequences. Set the wave before Open,
 * because the controller acts on the current phase as soon as it starts.
 */
#include "CellsTileFixture.h"
#include "merge/IChoosingCellsController.h"
#include "ui/Widgets/ButtonView.h"

#include <gtest/gtest.h>

namespace TilesTest {
namespace {

using Game::Merge::Controller::IChoosingCellsController;
using Game::Merge::UI::CellsTileCard;
using WaveRewardInfo = Core::Balance::BattleWavesInfo::WaveRewardInfo;

// A tab-separated wave row. After five leading columns come the rewards as pairs of tile and buff:
// single with attack, line2 with armor, square with plain.
const std::string ThreeRewards = "1\t1\tSkeleton\t1\t2\tsingle\tattack\tline2\tarmor\tsquare\tplain";

class ChoosingCellsControllerTest : public CellsTileFixture {
protected:
    // Gives access to BuildOffer on the concrete class. The cast is to a reference, so it throws
    // std::bad_cast if the scope resolves some other implementation.
    Game::Merge::Controller::ChoosingCellsController& Controller() {
        return dynamic_cast<Game::Merge::Controller::ChoosingCellsController&>(
            scope->Resolve<IChoosingCellsController>());
    }
};

// What starting in one phase should cause: whether the storage area is despawned and whether the
// offer window opens.
struct PhaseCase {
    LocationState state;
    bool clearsStorage;
    bool showsOffer;
};

class ChoosingCellsPhases : public ChoosingCellsControllerTest,
                            public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(ChoosingCellsPhases, StartingInAPhaseReactsToItAtOnce) {
    SetWave({ThreeRewards});
    Open(GetParam().state);
    Step();
    const std::vector<std::string> expected = GetParam().clearsStorage
                                                  ? std::vector<std::string>{"DespawnStorageArea"}
                                                  : std::vector<std::string>{};
    // Comparing the whole list also catches a second despawn or an unexpected init call.
    EXPECT_EQ(tileStorage->calls, expected);
    EXPECT_EQ(Cards().size(), GetParam().showsOffer ? 3u : 0u);
    EXPECT_EQ(OpenModals().size(), GetParam().showsOffer ? 1u : 0u);
}

// WaitingPlacingCells is the one phase here that leaves the storage alone, and
// WaitingChoosingCells the one that opens the window.
INSTANTIATE_TEST_SUITE_P(Phases, ChoosingCellsPhases,
                         ::testing::Values(PhaseCase{LocationState::WaitingChoosingCells, true, true},
                                           PhaseCase{LocationState::WaitingPlacingCells, false, false},
                                           PhaseCase{LocationState::WaitingBattle, true, false},
                                           PhaseCase{LocationState::LocationStarted, true, false},
                                           PhaseCase{LocationState::CellsPlaced, true, false}),
                         [](const auto& info) { return Game::Data::ToString(info.param.state); });

TEST_F(ChoosingCellsControllerTest, CardsFollowTheWaveRewardsInOrder) {
    SetWave({ThreeRewards});
    Open(LocationState::WaitingChoosingCells);
    Step();
    const std::vector<CellsTileCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->nameLabel->text, "Attack");
    EXPECT_EQ(cards[0]->descLabel->text, "+30% attack damage");
    // The container holds one child per cell of the tile: 1 for single, 2 for line2 and 4 for
    // square.
    EXPECT_EQ(cards[0]->cellsTileContainer->childCount(), 1u);
    EXPECT_EQ(cards[1]->nameLabel->text, "Armor");
    EXPECT_EQ(cards[1]->cellsTileContainer->childCount(), 2u);
    EXPECT_EQ(cards[2]->nameLabel->text, "Regular") << "a None buff is a plain tile";
    EXPECT_EQ(cards[2]->descLabel->text, "");
    EXPECT_EQ(cards[2]->cellsTileContainer->childCount(), 4u);
}

struct CountCase {
    std::size_t rewards;
    std::size_t cards;
};

class OfferSizes : public ChoosingCellsControllerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(OfferSizes, AtMostThreeEntriesFromTheFirstRewards) {
    SetWave({ThreeRewards});
    // This phase opens no window by itself, so the offer under test is just the one built by the
    // direct call.
    Open(LocationState::WaitingBattle);
    const std::vector<WaveRewardInfo> all{{"single", "attack"},
                                          {"line2", "armor"},
                                          {"line3", "plain"},
                                          {"square", "attack"},
                                          {"mixed", "armor"}};
    // Takes the first `rewards` entries of the list; with 5, square and mixed are passed in too
    // but must be left out of the offer.
    const std::vector<WaveRewardInfo> rewards(all.begin(),
                                              all.begin() + static_cast<long>(GetParam().rewards));
    const auto offer = Controller().BuildOffer(rewards);
    ASSERT_EQ(offer.size(), GetParam().cards);
    // Three ids are enough, since the largest expected offer has three entries.
    const std::vector<std::string> tiles{"tile_1", "tile_line2", "tile_line3"};
    for (std::size_t i = 0; i < offer.size(); ++i) {
        EXPECT_EQ(offer[i].tile.Id(), tiles[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rewards, OfferSizes,
                         ::testing::Values(CountCase{0, 0}, CountCase{1, 1}, CountCase{2, 2}, CountCase{3, 3},
                                           CountCase{5, 3}));

TEST_F(ChoosingCellsControllerTest, EmptyRewardCellsOfferThePlainDefaultTile) {
    // Only the first pair is filled in. BuildOffer returns one entry for one reward, as OfferSizes
    // shows, so the three entries expected here mean that WaveRewards() also yields the two empty
    // pairs, which become default tiles.
    SetWave({"1\t1\tSkeleton\t1\t2\tline2\tarmor"});
    Open(LocationState::WaitingBattle);
    const auto offer = Controller().BuildOffer(waves->GetPreviousWave()->WaveRewards());
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer[0].tile.Id(), "tile_line2");
    EXPECT_EQ(offer[0].buffType, EntityBuffType::Armor);
    for (std::size_t i = 1; i < offer.size(); ++i) {
        EXPECT_EQ(offer[i].tile.Id(), "default_1x1");
        EXPECT_EQ(offer[i].buffType, EntityBuffType::None);
    }
}

TEST_F(ChoosingCellsControllerTest, ChoosingACardHandsItsTileToTheStorageAndClosesTheWindow) {
    SetWave({ThreeRewards});
    Open(LocationState::WaitingChoosingCells);
    Step();
    // Drops the despawn recorded when the choosing phase began, so the list below holds only what
    // the press causes.
    tileStorage->calls.clear();
    const std::vector<CellsTileCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    cards[1]->chooseButton->Button()->Press();
    // The order matters to the check: the area is set up first, then filled with the tile.
    EXPECT_EQ(tileStorage->calls, (std::vector<std::string>{"InitStorageArea", "InitCellsTile"}));
    ASSERT_TRUE(tileStorage->tile.has_value());
    EXPECT_EQ(tileStorage->tile->Id(), "tile_line2");
    EXPECT_EQ(tileStorage->buff, EntityBuffType::Armor);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::WaitingChoosingCells)
        << "the phase moves on only when the tile is placed";
    // The window is given several frames to close; its absence is not expected straight after the
    // press.
    Step(20);
    EXPECT_TRUE(OpenModals().empty());
}

TEST_F(ChoosingCellsControllerTest, EveryEntryIntoTheChoosingPhaseDrawsANewOffer) {
    SetWave({"1\t1\tSkeleton\t1\t2\tmixed\tattack\tmixed\tarmor\tmixed\tplain"});
    Open(LocationState::WaitingChoosingCells);
    Step();
    Cards()[0]->chooseButton->Button()->Press();
    Step(20);
    ASSERT_TRUE(OpenModals().empty());
    // Choosing a card leaves the phase at WaitingChoosingCells, so the phase has to move away
    // first for the second assignment to be a new entry.
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    Step();
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_FALSE(tileStorage->tile.has_value()) << "a tile chosen before is cleared from the storage area";
}

TEST_F(ChoosingCellsControllerTest, NoWaveWonMeansNoOfferAndAClearError) {
    // Capturing starts before Open, because the error is raised while the controller reacts to its
    // starting phase. No wave is set, so there are no rewards to offer.
    TestSupport::LogCapture log;
    Open(LocationState::WaitingChoosingCells);
    Step();
    EXPECT_TRUE(OpenModals().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ChoosingCellsControllerTest, DisposedControllerNoLongerFollowsThePhase) {
    Open(LocationState::WaitingBattle);
    scope->Dispose();
    scope.reset();
    // Starting in WaitingBattle already recorded a despawn. With the list emptied, a controller
    // still listening would give itself away, since CellsPlaced makes a live one despawn the area.
    tileStorage->calls.clear();
    Progress().LocationState->SetValue(LocationState::CellsPlaced);
    EXPECT_TRUE(tileStorage->calls.empty());
}

} // namespace
} // namespace TilesTest
