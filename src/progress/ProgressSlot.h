#pragma once

#include "persistence/Slot.h"
#include "progress/LocationState.h"
#include "reactive/ReactiveValue.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Game::Progress {

/// Where the player stands: current location and wave, the location's phase, attempts, battles fought,
/// the best result and the stars earned in this run but not yet paid out.
///
/// The reactive members are held by pointer because ResetData replaces them with fresh values: listeners
/// on the replaced values stay there and hear nothing more (the replaced values stay alive with the record).
class ProgressSlot final : public Persistence::SlotBase<ProgressSlot> {
public:
    static constexpr std::string_view TypeName = "ProgressSlot";

    template <class T>
    using Reactive = std::shared_ptr<Game::Reactive::ReactiveValue<T>>;

    Reactive<bool> IsFirstStart = Fresh(true);
    int CurrentLocation = 1; ///< 1-based
    Reactive<Progress::LocationState> LocationState = Fresh(Progress::LocationState::LocationStarted);
    Reactive<int> CurrentWave = Fresh(0); ///< 0-based index of the wave to fight next
    Reactive<int> WaveAttemptsCount = Fresh(0);
    int BattleCount = 0;
    Reactive<int> MaxLocation = Fresh(0);
    Reactive<int> MaxWave = Fresh(0);
    Reactive<float> StarsBuffer = Fresh(0.0f);

    void SetStateToMoveToNewLocation();
    void IncLocation();
    void DecLocation();
    void SetLocation(int location);
    void IncCurrentWave();
    void IncWaveAttempts();
    void IncBattleCount();
    void SetMaxLocation(int locIndex);
    void SetMaxWave(int wave);
    void AddStarBuffer(float count);
    void ResetStarBuffer();
    /// Back to wave 0 of the current location with an empty star buffer; `isFullReset` also clears the
    /// location number, battle count and best result.
    void ResetData(bool isFullReset);

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("IsFirstStart", IsFirstStart);
        visit("CurrentLocation", CurrentLocation);
        visit("LocationState", LocationState);
        visit("CurrentWave", CurrentWave);
        visit("WaveAttemptsCount", WaveAttemptsCount);
        visit("BattleCount", BattleCount);
        visit("MaxLocation", MaxLocation);
        visit("MaxWave", MaxWave);
        visit("StarsBuffer", StarsBuffer);
    }

private:
    template <class T>
    static Reactive<T> Fresh(T value) {
        return std::make_shared<Game::Reactive::ReactiveValue<T>>(value);
    }
    void MoveToLocation(int location);
    /// Views of the running scene still hold the values ResetData replaces and unsubscribe from them when
    /// the scene goes; the record keeps the replaced values alive for as long as it lives.
    template <class... Values>
    void Retire(const Values&... values) {
        (retiredValues.push_back(values), ...);
    }

    std::vector<std::shared_ptr<void>> retiredValues;
};

} // namespace Game::Progress
