/*
 * Runs a migrator's two hooks, which do nothing unless overridden, over a state and its records.
 */
#include "persistence/VersionMigrator.h"

#include "persistence/State.h"

namespace Game::Persistence {

void VersionMigrator::Modify(State&) {}

void VersionMigrator::Modify(Slot&) {}

void VersionMigrator::Migrate(State& state) {
    Modify(state);
    for (const auto& entry : state) {
        Slot& slot = *entry.second;
        if (slot.Version() != FromVersion()) {
            continue;
        }
        // Modified before the version moves on, while the record still reports FromVersion.
        Modify(slot);
        slot.SetVersion(ToVersion());
        slot.SetDirty();
    }
}

} // namespace Game::Persistence
