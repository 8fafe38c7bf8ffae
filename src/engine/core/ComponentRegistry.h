#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// Every component with frame hooks in a runtime, in creation order. Removal leaves a hole so a walk in
/// progress stays valid; holes are closed by Compact() between walks.
class ComponentRegistry {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// Calls `visit` on each component present when the walk began and still registered. A template, so
    /// that the frame loop's walks over every component call their hook without an indirection each.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const std::size_t count = components_.size();
        ++walking_;
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = components_[i]) {
                visit(*component);
            }
        }
        --walking_;
    }
    void Compact();
    std::size_t size() const { return components_.size() - holes_; }

private:
    std::vector<Component*> components_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

} // namespace Engine
