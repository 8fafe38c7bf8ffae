#pragma once

#include "persistence/DataPriority.h"

namespace Game::Persistence {

/// A record that knows how to reset itself instead of being replaced by a default record.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset(DataPriority priority) = 0;
};

} // namespace Game::Persistence
