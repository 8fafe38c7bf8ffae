#pragma once

#include "reactive/ReactivePlayerPrefInt.h"

#include <array>
#include <optional>

namespace Game::Location::BattleScreen {

/// The speed a battle is fought at: how many game steps each frame runs (×1, ×2, ×4), so a faster battle
/// runs the same steps as a slow one and ends the same way. The player's choice is kept in the player
/// preferences and holds only while a battle runs; outside one the game runs at ×1.
class BattleSpeed {
public:
    static constexpr const char* PrefKey = "battleSpeed";
    static constexpr std::array<int, 3> Speeds{1, 2, 4};

    BattleSpeed();
    BattleSpeed(const BattleSpeed&) = delete;
    BattleSpeed& operator=(const BattleSpeed&) = delete;
    /// Leaves the game at ×1.
    ~BattleSpeed();

    /// The speed of every battle of this run (1 to the engine's most steps per frame), whatever the player
    /// chose; nullopt goes back to the choice. The stored choice stays as it is.
    static void SetRunSpeed(std::optional<int> steps);
    static std::optional<int> RunSpeed();

    /// The player's choice, one of the list (a stored value that is no speed of the list reads as ×1). It
    /// is what the speed button shows, whatever the run's speed.
    int Chosen() const;
    /// The steps per frame battles run at: the run's speed if one is set, else the choice.
    int Steps() const;
    /// Chooses the next speed of the list (after ×4 comes ×1), keeps it and returns the new choice.
    int Cycle();
    /// Runs the game at the chosen speed until LeaveBattle.
    void EnterBattle();
    void LeaveBattle();
    bool InBattle() const { return inBattle; }

private:
    void Apply() const;

    Reactive::ReactivePlayerPrefInt chosen{PrefKey, Speeds.front()};
    bool inBattle = false;
};

} // namespace Game::Location::BattleScreen
