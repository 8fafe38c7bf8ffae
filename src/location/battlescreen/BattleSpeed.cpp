/*
 * Decides how many steps the engine runs per frame and pushes that number to Engine::Time.
 * Entering, leaving and cycling all end in Apply, which uses the run's speed or the stored choice
 * in battle and 1 outside it.
 */
#include "location/battlescreen/BattleSpeed.h"

#include "engine/core/Time.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Location::BattleScreen {

namespace {

// Shared by all BattleSpeed objects and kept when they are destroyed.
std::optional<int> runSpeed;

} // namespace

void BattleSpeed::SetRunSpeed(std::optional<int> steps) {
    if (steps && (*steps < 1 || *steps > Engine::TimeState::MaxFrameSteps)) {
        Engine::PlatformLog::Error(fmt::format("BattleSpeed: a run speed must be 1 to {0}, got {1}",
                                               Engine::TimeState::MaxFrameSteps, *steps));
        return;
    }
    // Storing does not call Apply; the value is read the next time the speed is applied.
    runSpeed = steps;
}

std::optional<int> BattleSpeed::RunSpeed() {
    return runSpeed;
}

BattleSpeed::BattleSpeed() = default;

BattleSpeed::~BattleSpeed() {
    if (inBattle) {
        // Skipped outside a battle, where LeaveBattle has already set 1 step.
        Engine::Time::SetFrameSteps(1);
    }
}

int BattleSpeed::Chosen() const {
    const int stored = chosen.Value();
    return std::ranges::find(Speeds, stored) == Speeds.end() ? Speeds.front() : stored;
}

int BattleSpeed::Steps() const {
    return runSpeed ? *runSpeed : Chosen();
}

int BattleSpeed::Cycle() {
    const int stored = chosen.Value();
    const auto at = std::ranges::find(Speeds, stored);
    // A stored 1 gives 2, 2 gives 4, and 4 or an unlisted 3 gives 1. The end test comes first
    // because at + 1 is not valid past the end.
    const int next = at == Speeds.end() || at + 1 == Speeds.end() ? Speeds.front() : *(at + 1);
    chosen.SetValue(next);
    Apply();
    return Chosen();
}

void BattleSpeed::EnterBattle() {
    inBattle = true;
    Apply();
}

void BattleSpeed::LeaveBattle() {
    inBattle = false;
    Apply();
}

void BattleSpeed::Apply() const {
    Engine::Time::SetFrameSteps(inBattle ? Steps() : 1);
}

} // namespace Game::Location::BattleScreen
