/*
 * Keeps one list of component pointers per walk and records in each component its index in each
 * list, so leaving a walk needs no search. Leave empties a slot without moving the others, and
 * Compact closes the gaps later. The pointers are not owned, so a component has to be removed
 * before it is destroyed.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr std::size_t NotRegistered = static_cast<std::size_t>(-1);
}

void ComponentRegistry::Add(Component& component) {
    if (component.registered_) {
        return;
    }
    for (std::size_t walk = 0; walk < WalkCount; ++walk) {
        component.walkIndex_[walk] = lists_[walk].items.size();
        lists_[walk].items.push_back(&component);
    }
    component.registered_ = true;
    ++count_;
}

void ComponentRegistry::Remove(Component& component) {
    if (!component.registered_) {
        return;
    }
    for (std::size_t walk = 0; walk < WalkCount; ++walk) {
        Leave(component, static_cast<Walk>(walk));
    }
    component.registered_ = false;
    --count_;
}

void ComponentRegistry::Leave(Component& component, Walk walk) {
    List& list = lists_[static_cast<std::size_t>(walk)];
    std::size_t& index = component.walkIndex_[static_cast<std::size_t>(walk)];
    if (index == NotRegistered || index >= list.items.size() || list.items[index] != &component) {
        return;
    }
    list.items[index] = nullptr;
    index = NotRegistered;
    ++list.holes;
}

void ComponentRegistry::Compact() {
    // Erasing during a ForEach would shift items under its index and leave its saved count too
    // large.
    if (walking_ > 0) {
        return;
    }
    for (std::size_t walk = 0; walk < WalkCount; ++walk) {
        List& list = lists_[walk];
        if (list.holes == 0) {
            continue;
        }
        std::erase(list.items, nullptr);
        // Erasing moves later items down: in [A, null, C], C goes from 2 to 1. With a stale index,
        // Leave would ignore C.
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            list.items[i]->walkIndex_[walk] = i;
        }
        list.holes = 0;
    }
}

} // namespace Engine
