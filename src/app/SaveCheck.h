#pragma once

namespace Game::Balance {
class BalanceContainer;
}
namespace Game::Persistence {
class Storage;
}

namespace Game::App {

/// Runs every record's after-load check against the tables, once the storage has loaded the save and
/// before any scene reads it: the progress first (the battle record is checked at its location), then the
/// economy, the battle and board records, the tutorial and the global upgrades. Each value the game cannot
/// use is mended with a warning that names the member; the records' own libraries hold their rules
/// (ProgressSlotCheck, EconomySlotCheck, BattleSlotCheck, MergeSlotCheck, TutorialSlotCheck). Returns how
/// many values were mended.
class SaveCheck {
public:
    static constexpr const char* ClassName = "SaveCheck";

    /// Records the storage does not hold are passed over; without tables only what needs none is checked.
    static int Run(Persistence::Storage& storage, const Balance::BalanceContainer* balance);
};

} // namespace Game::App
