#pragma once

#include <cstdint>

namespace Engine {

/// A number that moves on whenever the shape of the loaded scenes changes: an object is made, destroyed,
/// reparented, reordered among its siblings, moved to another scene or (de)activated, or a component is
/// added, removed, enabled or disabled. Lookups that depend only on that shape (the rectangle or canvas
/// above an element, the canvases and graphics to draw, the scene's cameras) keep their answer together with
/// the number they found it at, and look again once it moved. It never repeats within a process, so an
/// answer kept from one runtime is never taken for one of the next.
class HierarchyVersion {
public:
    static std::uint64_t Current() { return current_; }
    static void Advance() { ++current_; }

private:
    static inline std::uint64_t current_ = 1;
};

} // namespace Engine
