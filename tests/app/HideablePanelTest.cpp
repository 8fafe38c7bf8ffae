/*
 * Checks that a panel in the location scene is active only in the phase it was given, both on
 * entry and while the phase changes under it. The fixture's populateLocation callback adds the
 * panels as the location scene is built, so a test sets panelPhase or replaces the callback first,
 * calls Load next, and only then moves the phase through Progress().LocationState. The last test
 * counts the listeners on that same value across a scene change.
 */
#include "progress/HideablePanel.h"

#include "LocationFlowFixture.h"
#include "progress/BattleHiddenPanel.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace FlowTests {
namespace {

using Game::Progress::HideablePanel;
using Game::Progress::LocationState;

/// The location scene with one panel, shown only in `panelPhase` (during waves unless a test says else).
class HideablePanelTest : public LocationFlowFixture {
protected:
    HideablePanelTest() {
        // The lambda captures this and reads panelPhase when the scene is populated, so a phase
        // set later in a test body still reaches the next panel.
        populateLocation = [this](Engine::Scene& scene) {
            scene.CreateGameObject("WavePanel").AddComponent<HideablePanel>().showOnLocationState =
                panelPhase;
        };
    }

    bool PanelVisible() {
        Engine::GameObject* panel = runtime.sceneManager().activeScene().FindByName("WavePanel");
        if (panel == nullptr) {
            // Returning false here would let a missing panel pass for a hidden one.
            throw std::logic_error("the location scene has no panel");
        }
        return panel->activeSelf();
    }
    std::size_t PhaseListeners() { return Progress().LocationState->OnChanged().ListenerCount(); }

    LocationState panelPhase = LocationState::BattleInProgress;
};

TEST_F(HideablePanelTest, ShowsThePanelOnEntryOnlyInItsPhase) {
    for (const auto& [stored, name] : Game::Progress::LocationStateNames) {
        for (const auto& [shownOn, shownOnName] : Game::Progress::LocationStateNames) {
            SCOPED_TRACE(std::string(name) + " stored, panel shown on " + std::string(shownOnName));
            panelPhase = shownOn;
            // A wave stored as running restarts in WaitingBattle when the scene starts.
            const LocationState entered =
                stored == LocationState::BattleInProgress ? LocationState::WaitingBattle : stored;
            Progress().LocationState->SetValue(stored);

            Load("Location_1");
            EXPECT_EQ(PanelVisible(), entered == shownOn);
            // Leaving for the menu gives the next pair of phases a newly loaded location with a
            // new panel.
            Load("Menu");
        }
    }
}

TEST_F(HideablePanelTest, FollowsThePhaseDuringTheScene) {
    struct Step {
        LocationState state;
        bool visible;
    };
    // BattleInProgress comes twice, so the panel must also return after it has been hidden.
    const Step steps[] = {
        {LocationState::WaitingBattle, false},        {LocationState::BattleInProgress, true},
        {LocationState::WaitingChoosingCells, false}, {LocationState::CellsPlaced, false},
        {LocationState::BattleInProgress, true},      {LocationState::LocationStarted, false},
    };
    Load("Location_1");
    for (const Step& step : steps) {
        SCOPED_TRACE(Game::Progress::ToString(step.state));
        Progress().LocationState->SetValue(step.state);
        Frames(1);
        EXPECT_EQ(PanelVisible(), step.visible);
    }
}

TEST_F(HideablePanelTest, ABattleHiddenPanelShowsInEveryPhaseButTheBattle) {
    // This replaces the constructor's callback, so panelPhase plays no part; the object keeps its
    // name because PanelVisible looks it up by that name.
    populateLocation = [](Engine::Scene& scene) {
        scene.CreateGameObject("WavePanel").AddComponent<Game::Progress::BattleHiddenPanel>();
    };
    Load("Location_1");
    for (const auto& [state, name] : Game::Progress::LocationStateNames) {
        SCOPED_TRACE(std::string(name));
        Progress().LocationState->SetValue(state);
        Frames(1);
        EXPECT_EQ(PanelVisible(), state != LocationState::BattleInProgress);
    }
}

TEST_F(HideablePanelTest, PanelsStopListeningWhenTheSceneIsLeft) {
    populateLocation = [](Engine::Scene& scene) {
        // One panel hidden from its injection on, so it never wakes, and one that is shown.
        scene.CreateGameObject("WavePanel").AddComponent<HideablePanel>().showOnLocationState =
            LocationState::BattleInProgress;
        scene.CreateGameObject("ShopPanel").AddComponent<HideablePanel>().showOnLocationState =
            LocationState::LocationStarted;
    };
    // The count is taken as a baseline, so listeners other than the panels do not upset the
    // comparison.
    const std::size_t before = PhaseListeners();
    Load("Location_1");
    EXPECT_EQ(PhaseListeners(), before + 2);

    Load("Menu");
    EXPECT_EQ(PhaseListeners(), before);
    // With both panels gone, this change would call into them if one were still subscribed;
    // getting through it is the check.
    Progress().LocationState->SetValue(LocationState::BattleInProgress);
}

} // namespace
} // namespace FlowTests
