/*
 * Sorts entities into ground cells so that a search can look at nearby cells only. Rebuild sizes
 * the grid, puts a Watch on each free transform and files its slot. A later move just queues the
 * slot through MarkMoved; Usable drains that queue, so it has to run before a search reads the
 * cells. File and Unfile keep `cells_` and each slot's `cell` in step, while `inexact_` counts the
 * slots that rule the grid out.
 */
#include "battle/EntitySearchGrid.h"

namespace Game::Battle {
namespace {

/// Cells are about this many times the ground each entity would have if they were spread evenly.
constexpr float GroundPerEntityInCell = 2.0f;
// Lower bound, so that a dense crowd does not split the ground into ever smaller cells.
constexpr float MinCellSize = 1.0f;
// Sets a smallest cell size rather than a strict limit: rounding columns and rows up can pass it
// slightly. An area of 100 by 50 gives 91 by 46 cells, which is 4186.
constexpr int MaxCells = 4096;

} // namespace

// Only queues the slot, so several moves between two searches cost one refiling.
void EntitySearchGrid::Watch::OnTransformChanged(Engine::TransformChange change) {
    if (change == Engine::TransformChange::Position) {
        grid_.MarkMoved(slot_);
    }
}

// The transforms hold plain pointers to the watches owned here, so they must be detached before
// the slots go.
EntitySearchGrid::~EntitySearchGrid() {
    Clear();
}

void EntitySearchGrid::Clear() {
    for (Slot& slot : slots_) {
        Engine::Transform* transform = slot.transform.Get();
        // An observer that someone else has set since then is left in place.
        if (transform != nullptr && slot.watch != nullptr && transform->observer() == slot.watch.get()) {
            transform->SetObserver(nullptr);
        }
    }
    slots_.clear();
    cells_.clear();
    moved_.clear();
    inexact_ = 0;
    columns_ = 0;
    rows_ = 0;
}

void EntitySearchGrid::Rebuild(const std::vector<const Engine::Transform*>& transforms,
                               const std::vector<int>& groups, int groupCount, Engine::Vector3 centre,
                               Engine::Vector3 size) {
    // Must come first: a watch left from the previous build would look like a foreign observer
    // below and make its slot inexact.
    Clear();
    slots_.resize(transforms.size());
    groupCount_ = std::max(groupCount, 1);
    const float width = size.x;
    const float depth = size.z;
    // Written as `!(width > 0.0f)` so that NaN is rejected as well.
    if (!std::isfinite(centre.x) || !std::isfinite(centre.z) || !(width > 0.0f) || !(depth > 0.0f) ||
        !std::isfinite(width) || !std::isfinite(depth)) {
        // The extra one keeps the count above zero even for an empty list.
        inexact_ = static_cast<int>(slots_.size()) + 1; // nothing can be searched here
        return;
    }
    const float entities = static_cast<float>(std::max<std::size_t>(transforms.size(), 1));
    // For 50 entities on 20 by 20, the first term is sqrt(400 * 2 / 50) = 4, above both lower
    // bounds, which gives 5 by 5 cells.
    cellSize_ = std::max({std::sqrt(width * depth * GroundPerEntityInCell / entities), MinCellSize,
                          std::sqrt(width * depth / static_cast<float>(MaxCells))});
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cellSize_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(depth / cellSize_)));
    minX_ = centre.x - width * 0.5f;
    minZ_ = centre.z - depth * 0.5f;
    // One list per cell, group and layer: 25 cells with 2 groups make 100 lists.
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) *
                      static_cast<std::size_t>(groupCount_) * LayerCount,
                  {});
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        Slot& slot = slots_[i];
        slot.group = i < groups.size() ? std::clamp(groups[i], 0, groupCount_ - 1) : 0;
        // The slot stays empty but keeps its index, and it does not count as inexact.
        if (transforms[i] == nullptr) {
            continue;
        }
        // Only the observer is changed through the pointer; the transform itself is never written.
        auto* transform = const_cast<Engine::Transform*>(transforms[i]);
        slot.transform = Engine::Ref<Engine::Transform>(transform);
        // A transform listed twice already carries the first slot's watch here, so the second slot
        // gets none and File counts it as inexact.
        if (transform->observer() == nullptr) {
            slot.watch = std::make_unique<Watch>(*this, static_cast<int>(i));
            transform->SetObserver(slot.watch.get());
        }
        // File checks the watch, so it has to be in place by now.
        File(static_cast<int>(i));
    }
}

bool EntitySearchGrid::Usable() {
    for (const int slot : moved_) {
        slots_[static_cast<std::size_t>(slot)].moved = false;
        // Unfile needs the old cell, which File overwrites.
        Unfile(slot);
        File(slot);
    }
    moved_.clear();
    return inexact_ == 0 && columns_ > 0;
}

void EntitySearchGrid::MarkMoved(int slot) {
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    // The flag keeps a slot from being queued twice.
    if (!entry.moved) {
        entry.moved = true;
        moved_.push_back(slot);
    }
}

void EntitySearchGrid::File(int slot) {
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    const Engine::Transform* transform = entry.transform.Get();
    if (transform == nullptr) {
        return; // gone: a search never takes it
    }
    const Engine::Vector3 position = transform->position();
    const bool exact = entry.watch != nullptr && transform->observer() == entry.watch.get() &&
                       transform->parent() == nullptr && std::isfinite(position.x) &&
                       std::isfinite(position.y) && std::isfinite(position.z);
    // The count changes only when the state flips, so refiling a slot that stays inexact does not
    // count it again.
    if (exact != entry.exact) {
        inexact_ += exact ? -1 : 1;
        entry.exact = exact;
    }
    if (!exact) {
        return;
    }
    // With 2 groups, cell 7 and group 1 give 15, whose lists are 30 (all) and 31 (marked).
    entry.cell = CellOf(position.x, position.z) * groupCount_ + entry.group;
    entry.position = position;
    cells_[CellIndex(entry.cell, Layer::All)].push_back({slot, position});
    if (entry.marked) {
        cells_[CellIndex(entry.cell, Layer::Marked)].push_back({slot, position});
    }
}

// Works from the remembered cell, not from the transform, which may have moved or gone since.
void EntitySearchGrid::Unfile(int slot) {
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    if (entry.cell < 0) {
        return;
    }
    RemoveItem(CellIndex(entry.cell, Layer::All), slot);
    if (entry.marked) {
        RemoveItem(CellIndex(entry.cell, Layer::Marked), slot);
    }
    entry.cell = -1;
}

void EntitySearchGrid::RemoveItem(std::size_t list, int slot) {
    std::vector<Item>& items = cells_[list];
    const auto found =
        std::find_if(items.begin(), items.end(), [slot](const Item& item) { return item.slot == slot; });
    // Fills the gap with the last item instead of shifting the rest, so the order within a list is
    // not kept.
    if (found != items.end()) {
        *found = items.back();
        items.pop_back();
    }
}

void EntitySearchGrid::SetMarked(int slot, bool marked) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) {
        return;
    }
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    if (entry.marked == marked) {
        return;
    }
    entry.marked = marked;
    if (entry.cell < 0) {
        return; // filed in both layers or neither when it is filed
    }
    const std::size_t list = CellIndex(entry.cell, Layer::Marked);
    if (marked) {
        // Uses the filed position, so both layers agree even if the slot has moved and is still
        // waiting to be refiled.
        cells_[list].push_back({slot, entry.position});
    } else {
        RemoveItem(list, slot);
    }
}

int EntitySearchGrid::CellOf(float x, float z) const {
    const auto index = [this](float value, int count) {
        // Clamped while still a float, because converting a value outside the range of int is
        // undefined. With cells of size 4, an offset of -3 floors to -1 and lands in cell 0.
        return static_cast<int>(
            std::clamp(std::floor(value / cellSize_), 0.0f, static_cast<float>(count - 1)));
    };
    return index(z - minZ_, rows_) * columns_ + index(x - minX_, columns_);
}

} // namespace Game::Battle
