/*
 * Takes a ProgressSlot through waves, locations and resets, and checks its counters, its phase,
 * its change tracking and the JSON document it writes. The reactive members are held by pointer
 * and ResetData puts fresh objects in their place, so the tests look at the identity and lifetime
 * of these objects as well as at their values.
 */
#include "progress/ProgressSlot.h"

#include <gtest/gtest.h>

namespace {

using Game::Progress::LocationState;
using Game::Progress::ProgressSlot;

TEST(ProgressSlotTest, WaveAndLocationSteps) {
    ProgressSlot slot;
    slot.TrackChanges();
    slot.IncWaveAttempts();
    slot.IncCurrentWave();
    // A new wave starts its own count of attempts, so the one attempt made above goes back to 0,
    // and the phase moves to WaitingChoosingCells.
    EXPECT_EQ(slot.CurrentWave->Value(), 1);
    EXPECT_EQ(slot.WaveAttemptsCount->Value(), 0);
    EXPECT_EQ(slot.LocationState->Value(), LocationState::WaitingChoosingCells);
    slot.IncLocation();
    EXPECT_EQ(slot.CurrentLocation, 2);
    EXPECT_EQ(slot.CurrentWave->Value(), 0);
    slot.AddStarBuffer(2.5f);
    slot.AddStarBuffer(1);
    EXPECT_FLOAT_EQ(slot.StarsBuffer->Value(), 3.5f);
}

TEST(ProgressSlotTest, ResetReplacesTheValuesAndKeepsTrackingChanges) {
    ProgressSlot slot;
    slot.TrackChanges();
    slot.SetLocation(3);
    slot.IncCurrentWave();
    slot.SetMaxLocation(3);
    slot.AddStarBuffer(4);
    int heardByOldValue = 0;
    slot.CurrentWave->OnChanged().AddListener([&](const int&) { ++heardByOldValue; });
    // This copy keeps the old object alive, so the comparison after the reset cannot be fooled by
    // a new object at the same address.
    const auto oldWave = slot.CurrentWave;

    slot.ResetData(false);
    EXPECT_NE(slot.CurrentWave, oldWave);
    EXPECT_EQ(slot.CurrentLocation, 3) << "a failed location keeps its number";
    EXPECT_EQ(slot.MaxLocation->Value(), 3);
    EXPECT_EQ(slot.CurrentWave->Value(), 0);
    EXPECT_FLOAT_EQ(slot.StarsBuffer->Value(), 0);
    EXPECT_EQ(slot.LocationState->Value(), LocationState::LocationStarted);

    // The changes made so far may have left the bit set. Clearing it first means that the next
    // check can pass only through the fresh value's change.
    slot.UnsetDirty(0);
    slot.IncWaveAttempts();
    EXPECT_TRUE(slot.IsDirty(0)) << "changes of the fresh values are still saved";
    slot.CurrentWave->SetValue(2);
    EXPECT_EQ(heardByOldValue, 0);

    slot.ResetData(true);
    EXPECT_EQ(slot.CurrentLocation, 1);
    EXPECT_EQ(slot.MaxLocation->Value(), 0);
    EXPECT_TRUE(slot.IsFirstStart->Value());
}

// A view of the running scene holds the value by reference and unsubscribes only when the scene goes,
// after the location flow has reset the record.
TEST(ProgressSlotTest, AReplacedValueOutlivesTheResetForThoseStillSubscribed) {
    ProgressSlot slot;
    // Plain references on purpose: the test owns nothing, so these objects survive the reset only
    // if something on the slot's side keeps them alive.
    Game::Reactive::ReactiveValue<int>& heldWave = *slot.CurrentWave;
    auto& heldState = *slot.LocationState;
    const Engine::ListenerToken waveToken = heldWave.OnChanged().AddListener([](const int&) {});
    const Engine::ListenerToken stateToken = heldState.OnChanged().AddListener([](const LocationState&) {});

    slot.ResetData(true);

    // True means that the listener was still registered, so the old object kept its subscriptions
    // as well as its memory.
    EXPECT_TRUE(heldWave.OnChanged().RemoveListener(waveToken));
    EXPECT_TRUE(heldState.OnChanged().RemoveListener(stateToken));
    EXPECT_EQ(heldWave.Value(), 0);
}

TEST(ProgressSlotTest, DocumentHoldsThePlainValues) {
    ProgressSlot slot;
    slot.IncCurrentWave();
    const nlohmann::json document = slot.WriteDocument();
    EXPECT_EQ(document.at("CurrentWave"), 1);
    // The phase is written as a number, and 3 is WaitingChoosingCells, which IncCurrentWave has
    // set.
    EXPECT_EQ(document.at("LocationState"), 3);
    EXPECT_EQ(document.at("CurrentLocation"), 1);
    ProgressSlot loaded;
    loaded.ReadDocument(document);
    loaded.AfterLoad();
    EXPECT_EQ(loaded.LocationState->Value(), LocationState::WaitingChoosingCells);
}

TEST(ProgressSlotTest, ThePhaseReadsAsItsMemberNameWhileTheDocumentKeepsItsNumber) {
    ProgressSlot slot;
    slot.LocationState->SetValue(LocationState::BattleInProgress);
    EXPECT_EQ(slot.LocationState->ToString(), "BattleInProgress");
    EXPECT_EQ(slot.WriteDocument().at("LocationState"), 2);
    // A value that is no member (a hand-edited save) reads as its number.
    slot.LocationState->SetValue(static_cast<LocationState>(9));
    EXPECT_EQ(slot.LocationState->ToString(), "9");
}

} // namespace
