/*
 * Passes each record found in the storage to its own check, together with the balance tables that
 * check needs, and adds up the values mended. The records are changed in place in the storage;
 * nothing is written to disk here. One summary warning follows when the total is above zero, and
 * the total goes back to the caller.
 */
#include "app/SaveCheck.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/BattleWavesInfo.h"
#include "battle/BattleSlot.h"
#include "battle/BattleSlotCheck.h"
#include "economy/EconomySlot.h"
#include "economy/EconomySlotCheck.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "economy/Upgrades.h"
#include "engine/platform/PlatformLog.h"
#include "merge/MergeSlot.h"
#include "merge/MergeSlotCheck.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "progress/ProgressSlotCheck.h"
#include "tutorial/TutorialSlot.h"
#include "tutorial/TutorialSlotCheck.h"

#include <fmt/format.h>

namespace Game::App {
namespace {

// Lets the checks run without a balance container: each then receives a null table and has to cope
// with it.
template <class Table>
const Table* TableOf(const Balance::BalanceContainer* balance) {
    return balance == nullptr ? nullptr : balance->Get<Table>();
}

} // namespace

int SaveCheck::Run(Persistence::Storage& storage, const Balance::BalanceContainer* balance) {
    int mended = 0;
    // Stands in when there is no progress record, so the battle record is then checked as if at
    // location 1.
    int location = 1;
    if (auto* progress = storage.Get<Progress::ProgressSlot>()) {
        mended += Progress::ProgressSlotCheck::Run(*progress, TableOf<Balance::BattleWavesInfo>(balance));
        // Read after the progress check has run, so that the battle check below works with the
        // mended location and not the loaded one.
        location = progress->CurrentLocation;
    }
    if (auto* economy = storage.Get<Economy::EconomySlot>()) {
        mended += Economy::EconomySlotCheck::Run(*economy);
    }
    if (auto* battle = storage.Get<Battle::BattleSlot>()) {
        mended +=
            Battle::BattleSlotCheck::Run(*battle, location, TableOf<Economy::UnitStatUpgradesInfo>(balance),
                                         TableOf<Balance::BattleUnitsSpawnCountInfo>(balance));
    }
    if (auto* board = storage.Get<Merge::MergeSlot>()) {
        mended += Merge::MergeSlotCheck::Run(*board, TableOf<Balance::BattleEntitiesInfo>(balance));
    }
    if (auto* tutorial = storage.Get<Tutorial::TutorialSlot>()) {
        mended += Tutorial::TutorialSlotCheck::Run(*tutorial);
    }
    if (auto* upgrades = storage.Get<Economy::GlobalUpgradesSlot>()) {
        // The overload for the global upgrades, which unlike the one for the economy record takes
        // a table.
        mended += Economy::EconomySlotCheck::Run(*upgrades, TableOf<Economy::Upgrades>(balance));
    }
    // One mended value reads "1 value of the save could not be used and was mended", three read "3
    // values ... were mended".
    if (mended > 0) {
        Engine::PlatformLog::ClassMessage(
            Engine::LogType::Warning, ClassName,
            fmt::format("{0} {1} of the save could not be used and {2} mended; the mended save is written "
                        "at the next save",
                        mended, mended == 1 ? "value" : "values", mended == 1 ? "was" : "were"));
    }
    return mended;
}

} // namespace Game::App
