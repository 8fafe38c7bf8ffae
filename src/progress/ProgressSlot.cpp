/*
 * Changes the progress record and marks it for saving. Most setters go through the reactive
 * members, so listeners run during the call, before the method returns. CurrentLocation and
 * BattleCount are plain numbers without listeners, which leaves SetDirty as the sign that they
 * changed.
 */
#include "progress/ProgressSlot.h"

#include "persistence/SlotChangeTracking.h"

namespace Game::Progress {

void ProgressSlot::SetStateToMoveToNewLocation() {
    LocationState->SetValue(Progress::LocationState::LocationStarted);
    SetDirty();
}

// Starts the wave and attempt counts over but leaves the phase alone; SetStateToMoveToNewLocation
// sets that.
void ProgressSlot::MoveToLocation(int location) {
    CurrentLocation = location;
    CurrentWave->SetValue(0);
    WaveAttemptsCount->SetValue(0);
    SetDirty();
}

void ProgressSlot::IncLocation() {
    MoveToLocation(CurrentLocation + 1);
}

void ProgressSlot::DecLocation() {
    MoveToLocation(CurrentLocation - 1);
}

void ProgressSlot::SetLocation(int location) {
    MoveToLocation(location);
}

void ProgressSlot::IncCurrentWave() {
    CurrentWave->SetValue(CurrentWave->Value() + 1);
    WaveAttemptsCount->SetValue(0);
    // Set last, so a phase listener already reads the new wave and zero attempts.
    LocationState->SetValue(Progress::LocationState::WaitingChoosingCells);
}

void ProgressSlot::IncWaveAttempts() {
    WaveAttemptsCount->SetValue(WaveAttemptsCount->Value() + 1);
}

void ProgressSlot::IncBattleCount() {
    ++BattleCount;
    SetDirty();
}

void ProgressSlot::SetMaxLocation(int locIndex) {
    MaxLocation->SetValue(locIndex);
    SetDirty();
}

void ProgressSlot::SetMaxWave(int wave) {
    MaxWave->SetValue(wave);
    SetDirty();
}

void ProgressSlot::AddStarBuffer(float count) {
    StarsBuffer->SetValue(StarsBuffer->Value() + count);
    SetDirty();
}

void ProgressSlot::ResetStarBuffer() {
    StarsBuffer->SetValue(0);
    SetDirty();
}

void ProgressSlot::ResetData(bool isFullReset) {
    // Detaches the tracking while the members still point at the old values; the call with true
    // below attaches it to the new ones.
    Persistence::ListenReactiveMembers(*this, *this, false);
    Retire(LocationState, CurrentWave, WaveAttemptsCount, StarsBuffer);
    // In a partial reset these three keep their objects, and so their listeners.
    if (isFullReset) {
        Retire(IsFirstStart, MaxLocation, MaxWave);
    }
    LocationState = Fresh(Progress::LocationState::LocationStarted);
    CurrentWave = Fresh(0);
    WaveAttemptsCount = Fresh(0);
    StarsBuffer = Fresh(0.0f);
    if (isFullReset) {
        IsFirstStart = Fresh(true);
        BattleCount = 0;
        MaxLocation = Fresh(0);
        MaxWave = Fresh(0);
        CurrentLocation = 1;
    }
    Persistence::ListenReactiveMembers(*this, *this, true);
    SetDirty();
}

} // namespace Game::Progress
