/*
 * Checks how the shop's appearance follows the location's phase. The controller runs in a
 * container with a journal in place of both the shop and the units controller, so their calls land
 * in one list and the order between the two can be compared. The phase lives in the progress slot,
 * which a test changes directly; the controller reacts to it and in some phases writes the next
 * one back.
 */
#include "merge/shop/MergeShopAppearanceController.h"

#include "merge/IMergeShopController.h"
#include "merge/IMergeUnitsShopController.h"
#include "merge/MergeBoardFixture.h"

#include <string>
#include <vector>

namespace MergeTest {
namespace {

using Game::Merge::IMergeShopController;
using Game::Merge::IMergeUnitsShopController;
using Game::Merge::MergeShopAppearanceController;
using Game::Progress::LocationState;

/// Writes every call of the shop and of the units controller's restock into one journal.
class ShopJournal : public IMergeShopController, public IMergeUnitsShopController {
public:
    using Interfaces = Engine::DI::Implements<IMergeShopController, IMergeUnitsShopController>;

    // The list is never filled, so the shop has no places here and only the calls count.
    const std::vector<MergeCell*>& ShopCells() const override { return places; }
    Engine::Event<BattleEntity*>& OnUnitEnterToShopEvent() override { return enter; }
    Engine::Event<BattleEntity*>& OnUnitLeaveFromShopEvent() override { return leave; }
    void RerollShop() override { calls.emplace_back("restock"); }
    void ClearShopArea() override { calls.emplace_back("clear"); }
    void ShowShop() override { calls.emplace_back("show"); }
    void HideShop() override { calls.emplace_back("hide"); }

    std::vector<std::string> calls;

private:
    std::vector<MergeCell*> places;
    Engine::Event<BattleEntity*> enter;
    Engine::Event<BattleEntity*> leave;
};

struct PhaseCase {
    const char* name;
    LocationState phase;
    std::vector<std::string> calls;
    LocationState after;
};

class ShopPhaseReactions : public MergeBoardFixture, public ::testing::WithParamInterface<PhaseCase> {
protected:
    // Builds the scope from the storage and the journal and lets one frame pass, so the phase a
    // test wants to start from has to be set earlier. The journal is registered under both of its
    // interfaces as a single instance, which is what keeps the calls in one list.
    void StartController() {
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(storage);
        builder.RegisterInstance(journal).AsImplementedInterfaces();
        builder.Register<MergeShopAppearanceController>().AsImplementedInterfaces().AsSelf();
        scope = builder.Build();
        runtime.Step(Frame);
    }

    Game::Progress::ProgressSlot& Progress() { return *storage.Get<Game::Progress::ProgressSlot>(); }

    std::shared_ptr<ShopJournal> journal = std::make_shared<ShopJournal>();
};

TEST_P(ShopPhaseReactions, FollowTheCurrentPhaseFromTheStart) {
    // Set while no controller exists yet, so the reaction has to come from the current value and
    // not from a change.
    Progress().LocationState->SetValue(GetParam().phase);

    StartController();

    EXPECT_EQ(journal->calls, GetParam().calls);
    // The controller may move the phase on by itself, so the value left behind is checked as well
    // as the calls.
    EXPECT_EQ(Progress().LocationState->Value(), GetParam().after);
}

// LocationStarted and CellsPlaced restock first and end in WaitingBattle, with a single "show" in
// the journal. Starting in WaitingBattle gives the "show" without a restock, so units already on
// offer are kept.
INSTANTIATE_TEST_SUITE_P(
    Phases, ShopPhaseReactions,
    ::testing::Values(
        PhaseCase{"LocationStarted",
                  LocationState::LocationStarted,
                  {"restock", "show"},
                  LocationState::WaitingBattle},
        PhaseCase{
            "CellsPlaced", LocationState::CellsPlaced, {"restock", "show"}, LocationState::WaitingBattle},
        PhaseCase{"WaitingBattle", LocationState::WaitingBattle, {"show"}, LocationState::WaitingBattle},
        PhaseCase{"WaitingChoosingCells",
                  LocationState::WaitingChoosingCells,
                  {"clear"},
                  LocationState::WaitingChoosingCells},
        PhaseCase{
            "BattleInProgress", LocationState::BattleInProgress, {"hide"}, LocationState::BattleInProgress},
        PhaseCase{"WaitingPlacingCells",
                  LocationState::WaitingPlacingCells,
                  {"hide"},
                  LocationState::WaitingPlacingCells}),
    [](const auto& info) { return std::string(info.param.name); });

// GoogleTest doesn't let TEST_F and TEST_P share one suite, so the plain test needs a class of its
// own. It has no parameter and must not call GetParam.
class ShopAppearance : public ShopPhaseReactions {};

TEST_F(ShopAppearance, FollowsLaterChangesUntilDisposed) {
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    StartController();

    Progress().LocationState->SetValue(LocationState::BattleInProgress);
    Progress().LocationState->SetValue(LocationState::WaitingChoosingCells);
    Progress().LocationState->SetValue(LocationState::CellsPlaced);
    // The first "show" belongs to the start in WaitingBattle; "hide" and "clear" answer the next
    // two changes, and CellsPlaced adds the last two calls.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"show", "hide", "clear", "restock", "show"}));

    scope->Dispose();
    scope.reset();
    // Emptied after the disposal, so an entry found below can only come from a reaction to the
    // change that follows. The fixture shares ownership of the journal, which therefore outlives
    // the scope.
    journal->calls.clear();
    Progress().LocationState->SetValue(LocationState::BattleInProgress);
    EXPECT_TRUE(journal->calls.empty());
}

} // namespace
} // namespace MergeTest
