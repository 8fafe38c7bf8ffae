#pragma once

#include "engine/core/Event.h"
#include "reactive/ReactiveUtility.h"

namespace Game::Persistence {

/// Adds (listen true) or removes (listen false) `slot`'s change reaction on every reactive member that
/// `record` lists. The reaction is bound to (slot, OnMemberChanged), so removing it finds the one added.
template <class Record, class SlotType>
void ListenReactiveMembers(Record& record, SlotType& slot, bool listen) {
    Reactive::ReactiveUtility::ListenAllReactiveFields(
        record, Engine::Action(&slot, &SlotType::OnMemberChanged), listen);
}

} // namespace Game::Persistence
