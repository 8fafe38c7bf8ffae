#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr std::size_t NotRegistered = static_cast<std::size_t>(-1);
}

void ComponentRegistry::Add(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
}

void ComponentRegistry::Remove(Component& component) {
    const std::size_t index = component.registryIndex_;
    if (index == NotRegistered || index >= components_.size() || components_[index] != &component) {
        return;
    }
    components_[index] = nullptr;
    component.registryIndex_ = NotRegistered;
    ++holes_;
}

void ComponentRegistry::Compact() {
    if (walking_ > 0 || holes_ == 0) {
        return;
    }
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->registryIndex_ = i;
    }
    holes_ = 0;
}

} // namespace Engine
