/*
 * Brings a progress record back into usable ranges by clamping numbers and replacing phases, then
 * returns the check's result. The order matters: the location is clamped first because it selects
 * the wave list, and the wave second because the phase rules compare against it.
 */
#include "progress/ProgressSlotCheck.h"

#include "balance/BattleWavesInfo.h"
#include "persistence/SlotValueCheck.h"
#include "progress/ProgressSlot.h"

#include <fmt/format.h>
#include <limits>

namespace Game::Progress {

int ProgressSlotCheck::Run(ProgressSlot& progress, const Balance::BattleWavesInfo* waves) {
    Persistence::SlotValueCheck check(progress);
    constexpr int most = std::numeric_limits<int>::max();
    // 0 stands for both a missing and an empty wave table; the location and wave then have no
    // upper limit but that of int.
    const int locations = waves == nullptr ? 0 : static_cast<int>(waves->LocationWaves().size());

    // With 10 locations, 14 becomes 10 and 0 becomes 1.
    check.Clamp("CurrentLocation", progress.CurrentLocation, 1, locations > 0 ? locations : most,
                locations > 0 ? fmt::format("the locations 1 to {0}", locations) : "the locations from 1");
    int lastWave = most;
    if (locations > 0) {
        // The clamp above keeps this index in range: location 10 of 10 reads entry 9.
        const auto& location = waves->LocationWaves()[static_cast<std::size_t>(progress.CurrentLocation - 1)];
        // Waves count from 0, so 20 waves give 19. A location without waves would give -1, which
        // is raised to 0 to keep the range valid.
        lastWave = std::max(static_cast<int>(location.Waves().size()) - 1, 0);
    }
    check.ClampValue("CurrentWave", *progress.CurrentWave, 0, lastWave,
                     lastWave == most ? std::string("the waves from 0")
                                      : fmt::format("the waves 0 to {0} of location {1}", lastWave,
                                                    progress.CurrentLocation));

    const LocationState state = progress.LocationState->Value();
    // The number is kept for the message, since an undefined phase has no name to print.
    const int stateValue = static_cast<int>(state);
    if (!Balance::EnumIsDefined<LocationState>(LocationStateNames, state)) {
        check.Replace("LocationState", std::to_string(stateValue), "is no location phase",
                      ToString(LocationState::LocationStarted));
        progress.LocationState->SetValue(LocationState::LocationStarted);
    } else if (state == LocationState::WaitingPlacingCells) {
        // Nothing moves the location on from this phase: the tile is offered again.
        check.Replace("LocationState", ToString(state), "is a phase the location cannot go on from",
                      ToString(LocationState::WaitingChoosingCells));
        progress.LocationState->SetValue(LocationState::WaitingChoosingCells);
    } else if ((state == LocationState::WaitingChoosingCells || state == LocationState::CellsPlaced) &&
               progress.CurrentWave->Value() == 0) {
        // A tile is earned by a won wave: at wave 0 there is none to choose or to have placed.
        check.Replace("LocationState", ToString(state), "follows a won wave, but the location is at wave 0",
                      ToString(LocationState::LocationStarted));
        // The wave was clamped before this test: a stored wave of -3 counts as 0 here, so
        // CellsPlaced falls back to LocationStarted.
        progress.LocationState->SetValue(LocationState::LocationStarted);
    }

    check.ClampValue("WaveAttemptsCount", *progress.WaveAttemptsCount, 0, most, "the counts from 0");
    check.Clamp("BattleCount", progress.BattleCount, 0, most, "the counts from 0");
    // Starts at 0, unlike CurrentLocation, because a fresh record holds 0 here.
    check.ClampValue("MaxLocation", *progress.MaxLocation, 0, locations > 0 ? locations : most,
                     locations > 0 ? fmt::format("0 to {0}", locations) : "the locations from 0");
    check.ClampValue("MaxWave", *progress.MaxWave, 0, most, "the waves from 0");
    check.ClampValue("StarsBuffer", *progress.StarsBuffer, 0.0f, std::numeric_limits<float>::max(),
                     "the amounts from 0");
    return check.Mended();
}

} // namespace Game::Progress
