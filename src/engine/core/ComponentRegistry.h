#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// Every component with frame hooks in a runtime, in creation order, once per walk of the frame loop:
/// the components waiting for Start, and those whose FixedUpdate, Update and LateUpdate the loop calls. A
/// component joins every walk when added and leaves one when it has nothing more to do there (it started,
/// or its class has no such hook), so a walk visits only the components it calls. Removal leaves a hole so
/// a walk in progress stays valid; holes are closed by Compact() between walks.
class ComponentRegistry {
public:
    enum class Walk : std::uint8_t { Start, FixedUpdate, Update, LateUpdate };
    static constexpr std::size_t WalkCount = 4;

    void Add(Component& component);
    /// Takes the component out of every walk.
    void Remove(Component& component);
    /// Takes the component out of one walk; nothing when it is not in it.
    void Leave(Component& component, Walk walk);
    /// Calls `visit` on each component of `walk` present when the walk began and still in it. A template,
    /// so that the frame loop's walks call their hook without an indirection each.
    template <class Visit>
    void ForEach(Walk walk, Visit&& visit) {
        std::vector<Component*>& items = lists_[static_cast<std::size_t>(walk)].items;
        const std::size_t count = items.size();
        ++walking_;
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = items[i]) {
                visit(*component);
            }
        }
        --walking_;
    }
    void Compact();
    std::size_t size() const { return count_; }

private:
    struct List {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };

    std::array<List, WalkCount> lists_;
    std::size_t count_ = 0;
    int walking_ = 0;
};

} // namespace Engine
