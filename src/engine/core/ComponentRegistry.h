#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Component;

/// Every component with frame hooks in a runtime, in creation order. Removal leaves a hole so a walk in
/// progress stays valid; holes are closed by Compact() between walks.
class ComponentRegistry {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// Calls `visit` on each component present when the walk began and still registered.
    void ForEach(const std::function<void(Component&)>& visit);
    void Compact();
    std::size_t size() const { return components_.size() - holes_; }

private:
    std::vector<Component*> components_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

} // namespace Engine
