#pragma once

#include "engine/core/Event.h"
#include "reactive/IReadOnlyReactive.h"

namespace Game::Merge {

/// The unit counters the spawn panel and the tutorial watch.
class IMergeUnitsController {
public:
    using Counter = Reactive::IReadOnlyReactive<int>;

    virtual ~IMergeUnitsController() = default;

    virtual const Counter& UnitsCount() const = 0;
    virtual const Counter& MaxUnitCount() const = 0;
    virtual const Counter& SpawnedUnitsCount() const = 0;
    virtual Engine::Event<>& OnResetUnitsCountEvent() = 0;
};

} // namespace Game::Merge
