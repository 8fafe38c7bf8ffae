/*
 * Exercises the controller that offers tiles when the location enters its choosing phase. A test
 * prepares a wave row and sometimes a board, calls Open with a starting phase, then changes the
 * phase and steps frames, and reads the outcome from the open windows, the cards, the calls
 * recorded by the tile storage and the log. The tests that need exact tiles open in the battle
 * phase and call BuildOffer directly. Wave and board have to be set before Open, and work the
 * controller postpones shows only after Step.
 */
#include "CellsTileFixture.h"
#include "merge/IChoosingCellsController.h"
#include "ui/Widgets/ButtonView.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TilesTest {
namespace {

using Game::Location::Tiles::CellsTileCard;
using Game::Merge::IChoosingCellsController;
using WaveRewardInfo = Game::Balance::BattleWavesInfo::WaveRewardInfo;

// From the sixth column on, the row holds pairs of a shape reward and a buff reward, one pair per
// card: single with attack, line2 with armor, square with plain.
const std::string ThreeRewards = "1\t1\tSkeleton\t1\t2\tsingle\tattack\tline2\tarmor\tsquare\tplain";

class ChoosingCellsControllerTest : public CellsTileFixture {
protected:
    /// Frames until the window of an offer drawn in the scene arrives.
    static constexpr int ArrivalFrames =
        static_cast<int>(Game::Location::Tiles::ChoosingCellsController::OfferArrivalDelay / Frame);

    // Gives access to BuildOffer through the concrete class. The cast to a reference throws
    // std::bad_cast if the scope resolves to another implementation, so a wrong binding fails at
    // once.
    Game::Location::Tiles::ChoosingCellsController& Controller() {
        return dynamic_cast<Game::Location::Tiles::ChoosingCellsController&>(
            scope->Resolve<IChoosingCellsController>());
    }
};

// What one starting phase is expected to cause: whether the storage area is despawned and whether
// the offer window appears.
struct PhaseCase {
    LocationState state;
    bool clearsStorage;
    bool showsOffer;
};

class ChoosingCellsPhases : public ChoosingCellsControllerTest,
                            public ::testing::WithParamInterface<PhaseCase> {};

// The phase is already set when the location opens, so no change is announced and the controller
// must act on the current value. A single step is enough for the window here, without the arrival
// delay of an offer drawn in the scene.
TEST_P(ChoosingCellsPhases, StartingInAPhaseReactsToItAtOnce) {
    SetWave({ThreeRewards});
    Open(GetParam().state);
    Step();
    const std::vector<std::string> expected = GetParam().clearsStorage
                                                  ? std::vector<std::string>{"DespawnStorageArea"}
                                                  : std::vector<std::string>{};
    // Compares the whole call list, so despawning twice would fail as well as not despawning.
    EXPECT_EQ(tileStorage->calls, expected);
    EXPECT_EQ(Cards().size(), GetParam().showsOffer ? 3u : 0u);
    EXPECT_EQ(OpenModals().size(), GetParam().showsOffer ? 1u : 0u);
}

// Placing is the one phase in this list that leaves the storage alone, because the chosen tile is
// still waiting there to be placed.
INSTANTIATE_TEST_SUITE_P(Phases, ChoosingCellsPhases,
                         ::testing::Values(PhaseCase{LocationState::WaitingChoosingCells, true, true},
                                           PhaseCase{LocationState::WaitingPlacingCells, false, false},
                                           PhaseCase{LocationState::WaitingBattle, true, false},
                                           PhaseCase{LocationState::LocationStarted, true, false},
                                           PhaseCase{LocationState::CellsPlaced, true, false}),
                         [](const auto& info) { return Game::Progress::ToString(info.param.state); });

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
    // Opening in the battle phase keeps the controller from showing an offer of its own, so only
    // the direct BuildOffer call is measured.
    Open(LocationState::WaitingBattle);
    const std::vector<WaveRewardInfo> all{{"single", "attack"},
                                          {"line2", "armor"},
                                          {"line3", "plain"},
                                          {"square", "attack"},
                                          {"mixed", "armor"}};
    // Takes the first rewards of the list. With 5 of them the offer still ends after the third, so
    // the random "mixed" entry is never part of the comparison and the expected ids are fixed.
    const std::vector<WaveRewardInfo> rewards(all.begin(),
                                              all.begin() + static_cast<long>(GetParam().rewards));
    const auto offer = Controller().BuildOffer(rewards);
    ASSERT_EQ(offer.size(), GetParam().cards);
    const std::vector<std::string> tiles{"tile_1", "tile_line2", "tile_line3"};
    for (std::size_t i = 0; i < offer.size(); ++i) {
        EXPECT_EQ(offer[i].tile.Id(), tiles[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rewards, OfferSizes,
                         ::testing::Values(CountCase{0, 0}, CountCase{1, 1}, CountCase{2, 2}, CountCase{3, 3},
                                           CountCase{5, 3}));

TEST_F(ChoosingCellsControllerTest, EmptyRewardCellsOfferThePlainDefaultTile) {
    // The row ends after its first pair, so the second and third rewards have neither shape nor
    // buff. The offer must still have three entries, the last two filled with defaults.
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
    // Entering the phase has already recorded a despawn call. Clearing the list leaves only the
    // calls caused by pressing the button.
    tileStorage->calls.clear();
    const std::vector<CellsTileCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // The second card is pressed, so a controller that handed over the first entry regardless
    // would be caught by the tile and buff checks.
    cards[1]->chooseButton->Button()->Press();
    EXPECT_EQ(tileStorage->calls, (std::vector<std::string>{"InitStorageArea", "InitCellsTile"}));
    ASSERT_TRUE(tileStorage->tile.has_value());
    EXPECT_EQ(tileStorage->tile->Id(), "tile_line2");
    EXPECT_EQ(tileStorage->buff, EntityBuffType::Armor);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::WaitingChoosingCells)
        << "the phase moves on only when the tile is placed";
    // The window needs some frames to close, so its absence is checked only after they have
    // passed.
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
    // The phase has to leave choosing and come back, as two separate changes, for the controller
    // to see a new entry. No frame passes between them.
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    // This entry happens in a running scene, so the window comes after the arrival delay, and one
    // frame more than the delay is stepped.
    Step(ArrivalFrames + 1);
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_FALSE(tileStorage->tile.has_value()) << "a tile chosen before is cleared from the storage area";
}

TEST_F(ChoosingCellsControllerTest, AWaveWonInTheSceneShowsItsOfferOnceTheWaveBannerIsOver) {
    SetWave({"1\t1\tSkeleton\t1\t2\tmixed\tattack\tmixed\tarmor\tmixed\tplain"});
    Open(LocationState::WaitingBattle);
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    // Stops two frames short of the delay, and the three further steps end one frame past it. The
    // margin on both sides keeps the test from depending on the exact frame of arrival.
    Step(ArrivalFrames - 2);
    EXPECT_TRUE(OpenModals().empty()) << "the banner has the screen";
    Step(3);
    EXPECT_EQ(Cards().size(), 3u);
}

TEST_F(ChoosingCellsControllerTest, AnOfferWaitingForItsWindowIsDroppedWhenThePhaseMovesOn) {
    SetWave({"1\t1\tSkeleton\t1\t2\tmixed\tattack\tmixed\tarmor\tmixed\tplain"});
    Open(LocationState::WaitingBattle);
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    // One frame passes so that the offer is already waiting when the phase changes again.
    Step();
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    // Runs beyond the moment at which the window would have come, so an offer that was merely late
    // would show up here.
    Step(ArrivalFrames + 1);
    EXPECT_TRUE(OpenModals().empty());
}

TEST_F(ChoosingCellsControllerTest, NoWaveWonMeansNoOfferAClearErrorAndTheLocationMovesOn) {
    // The capture starts before Open because the error may be logged while the location is
    // starting. No wave is set in this test, which leaves the controller without rewards to offer.
    TestSupport::LogCapture log;
    Open(LocationState::WaitingChoosingCells);
    Step();
    EXPECT_TRUE(OpenModals().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::CellsPlaced)
        << "with nothing to place the location must not wait for a tile";
}

TEST_F(ChoosingCellsControllerTest, DisposedControllerNoLongerFollowsThePhase) {
    Open(LocationState::WaitingBattle);
    // The phase value outlives the scope and can still change after it. A subscription left behind
    // would then call into a destroyed controller.
    scope->Dispose();
    scope.reset();
    // Cleared after disposal, so calls made while shutting down do not count and only a reaction
    // to the later phase change could fill the list.
    tileStorage->calls.clear();
    Progress().LocationState->SetValue(LocationState::CellsPlaced);
    EXPECT_TRUE(tileStorage->calls.empty());
}

// ---- offers on a board -----------------------------------------------------------------------------

/// The warning for a drawn tile that fits nowhere and the tile offered in its place.
std::string ReplacedWarning(const std::string& drawn, const std::string& offered) {
    // The tests compare this text in full with the logged message, so the wording must match the
    // controller's warning character for character.
    return fmt::format("The tile '{0}' fits nowhere on the locked cells of the board: '{1}' is offered "
                       "instead.",
                       drawn, offered);
}

/// The controller over a board drawn from text (row z = 0 first; '#' open, '.' locked).
class OfferOnABoard : public ChoosingCellsControllerTest {
protected:
    void OpenOn(const std::vector<std::string>& rows, LocationState state = LocationState::WaitingBattle) {
        // The board is put in place before Open, so that the location starts on it.
        board = std::make_shared<FakeBoard>(rows);
        Open(state);
    }

    // Keeps only the messages of the warning type, in the order logged, so other log output does
    // not disturb the comparisons.
    std::vector<std::string> Warnings(const TestSupport::LogCapture& log) const {
        std::vector<std::string> warnings;
        for (const auto& entry : log.entries) {
            if (entry.type == Engine::LogType::Warning) {
                warnings.push_back(entry.message);
            }
        }
        return warnings;
    }
};

// Another test source has a struct of this name with other fields. Both sit in unnamed namespaces,
// which makes them separate types that do not clash at link time.
struct FitCase {
    const char* name;
    std::vector<std::string> board;
    const char* shapeReward;
    const char* offeredId;
    std::vector<CellOffset> offeredShape;
    const char* replacedId; ///< the drawn tile a warning names; nullptr when none is expected
};

class OfferedTiles : public OfferOnABoard, public ::testing::WithParamInterface<FitCase> {};

TEST_P(OfferedTiles, EveryOfferedTileFitsTheLockedCells) {
    OpenOn(GetParam().board);
    // Several seeds vary the weighted pick and the mirroring, and the expected tile must come out
    // for each. On the L board this means that an unsuitable random orientation may not reach the
    // card.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Engine::Random::InitState(seed);
        // A new capture for each seed, so the warnings compared below belong to this one offer.
        TestSupport::LogCapture log;
        const auto offer = Controller().BuildOffer({{GetParam().shapeReward, "attack"}});
        ASSERT_EQ(offer.size(), 1u);
        EXPECT_EQ(offer[0].tile.Id(), GetParam().offeredId) << "seed " << seed;
        EXPECT_EQ(offer[0].tile.Shape(), GetParam().offeredShape) << "seed " << seed;
        EXPECT_EQ(offer[0].buffType, EntityBuffType::Attack) << "the replacement keeps the card's buff";
        const std::vector<std::string> expected =
            GetParam().replacedId == nullptr
                ? std::vector<std::string>{}
                : std::vector<std::string>{ReplacedWarning(GetParam().replacedId, GetParam().offeredId)};
        EXPECT_EQ(Warnings(log), expected) << "seed " << seed;
    }
}

// The L board: a locked column x = 1 with the locked cell (0, 0) left of its foot; only the L mirrored
// along x fits it.
const std::vector<std::string> LBoard{"..", "#.", "#."};

// On the L board the mirrored tile stands on root (1, 0) and covers (1, 0), (1, 1), (1, 2) and (0,
// 0). The plain L would need a locked cell at x = 2 beside its foot, which a board two columns
// wide does not have. In the last case the three locked cells touch only at corners, so no square
// of four fits. Finding a fitting mirror counts as no replacement and logs no warning.
INSTANTIATE_TEST_SUITE_P(
    Boards, OfferedTiles,
    ::testing::Values(
        FitCase{
            "FittingTileAsDrawn", {"....", "####"}, "line3", "tile_line3", {{0, 0}, {1, 0}, {2, 0}}, nullptr},
        FitCase{"OnlyTheMirrorFits",
                LBoard,
                "mirrorL",
                "tile_L_mirrored",
                {{0, 0}, {0, 1}, {0, 2}, {-1, 0}},
                nullptr},
        // The entry may not be mirrored, and its group has nothing else: the 1×1 tile.
        FitCase{"UnmirrorableFallsBackToOneCell", LBoard, "plainL", "default_1x1", {{0, 0}}, "tile_L"},
        FitCase{"NothingOfTheGroupFits", {".#.", "#.#"}, "square", "default_1x1", {{0, 0}}, "tile_square"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferOnABoard, ATileThatFitsNowhereGivesWayToTheLargestOfItsGroupThatFits) {
    // Two locked cells side by side: "mixed" draws tile_line3 (weight 3) or tile_line2 (weight 1).
    OpenOn({"#..#"});
    std::size_t replaced = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Engine::Random::InitState(seed);
        TestSupport::LogCapture log;
        // Both entries end as tile_line2, whether it was drawn directly or took the place of
        // tile_line3. Only the warnings tell the two ways apart, which is why they are counted.
        for (const auto& entry : Controller().BuildOffer({{"mixed", "armor"}, {"mixed", "attack"}})) {
            EXPECT_EQ(entry.tile.Id(), "tile_line2") << "seed " << seed;
        }
        for (const std::string& warning : Warnings(log)) {
            EXPECT_EQ(warning, ReplacedWarning("tile_line3", "tile_line2"));
            ++replaced;
        }
    }
    EXPECT_GT(replaced, 0u) << "the seeds never drew tile_line3: the fallback went untested";
}

TEST_F(OfferOnABoard, NoLockedCellLeftSkipsTheWindowAndMovesOnAfterThePhaseChange) {
    SetWave({ThreeRewards});
    OpenOn({"###", "###"});
    std::vector<LocationState> heard;
    // Added after Open, so this listener runs after the controller's. If the controller set the
    // next phase inside its own handler, this listener would hear CellsPlaced before
    // WaitingChoosingCells.
    const auto token = Progress().LocationState->OnChanged().AddListener(
        [&](const LocationState& state) { heard.push_back(state); });
    TestSupport::LogCapture log;
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    // The move to the next phase is postponed to a tick, so it takes a step before CellsPlaced can
    // be seen.
    Step();
    EXPECT_TRUE(OpenModals().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "Every board cell is open: there is no tile to place, the location moves on."));
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::CellsPlaced);
    // Listeners after this controller still hear the phases in the order they were set.
    EXPECT_EQ(heard,
              (std::vector<LocationState>{LocationState::WaitingChoosingCells, LocationState::CellsPlaced}));
    // The callback holds a reference to the local vector, so it must be removed before that vector
    // goes out of scope.
    Progress().LocationState->OnChanged().RemoveListener(token);
}

// With every cell open, the first change schedules the move on, and the second arrives before any
// frame has run. Two steps give an uncancelled move the time to overwrite the battle phase.
TEST_F(OfferOnABoard, APhaseChangeBeforeTheNextTickCancelsTheMoveOn) {
    SetWave({ThreeRewards});
    OpenOn({"##"});
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    Step(2);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::WaitingBattle);
}

// The one locked cell is (2, 0). The single tile fits it as drawn, while line2 and square must
// give way to the 1×1 tile, so each of the three cards shows one cell.
TEST_F(OfferOnABoard, OneLockedCellLeftStillOffersEveryCard) {
    SetWave({ThreeRewards});
    OpenOn({"##.", "###"}, LocationState::WaitingChoosingCells);
    Step();
    const std::vector<CellsTileCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (CellsTileCard* card : cards) {
        EXPECT_EQ(card->cellsTileContainer->childCount(), 1u) << "only a single cell fits";
    }
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::WaitingChoosingCells);
}

} // namespace
} // namespace TilesTest
