#pragma once

namespace Game::Persistence {

class Slot;
class State;

/// Moves records of one schema version to the next one.
class VersionMigrator {
public:
    virtual ~VersionMigrator() = default;

    virtual int FromVersion() const = 0;
    virtual int ToVersion() const { return FromVersion() + 1; }
    virtual void Modify(State& state);
    virtual void Modify(Slot& slot);

    /// Modify(state), then every record at FromVersion is modified, moved to ToVersion and marked dirty.
    void Migrate(State& state);
};

} // namespace Game::Persistence
