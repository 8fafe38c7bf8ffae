#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace Game::Battle {

/// A uniform grid over the ground positions of the listed entities, so that a search for the nearest one
/// visits the cells around its origin, ring by ring, instead of every entity. Slots are the list's
/// indices; each slot belongs to a group (the side), and a search visits one group: all of its slots, or
/// only those the caller marked (a subset it keeps up to date itself). The grid hears every move
/// of the transforms it holds (it is their observer) and files a moved slot again before the next search, so
/// it never holds a stale position.
///
/// A slot whose transform has a parent (its world position follows another transform) or another
/// observer, or whose position is not finite, cannot be kept exactly; while there is one, `Usable` is false
/// and the caller searches the plain way. Positions outside the covered rectangle go to its border cells.
class EntitySearchGrid {
public:
    EntitySearchGrid() = default;
    ~EntitySearchGrid();
    EntitySearchGrid(const EntitySearchGrid&) = delete;
    EntitySearchGrid& operator=(const EntitySearchGrid&) = delete;

    /// Files `transforms` (a slot per list item; nullptr for an item without an entity), each in its group
    /// of `groups` (0 to `groupCount` - 1), over the rectangle `centre` ± `size` / 2 on x and z, replacing
    /// what was filed.
    void Rebuild(const std::vector<const Engine::Transform*>& transforms, const std::vector<int>& groups,
                 int groupCount, Engine::Vector3 centre, Engine::Vector3 size);
    /// Forgets every slot and stops hearing their transforms.
    void Clear();

    /// Files the moved slots again; true when every slot is kept exactly and a search may use the grid.
    bool Usable();

    /// Which slots of a group a search visits.
    enum class Layer { All = 0, Marked = 1 };
    /// Puts `slot` into the marked layer of its group, or takes it out; marks are forgotten on a rebuild.
    void SetMarked(int slot, bool marked);

    /// Calls `consider(slot, position)` for the slots of `group` (of its `layer`) that may lie within
    /// `reach()` of `origin`
    /// (`position`: where the slot's transform is; distances in 3D,
    /// which is never below the ground distance the cells measure), nearest cells first, and possibly for
    /// some beyond. `reach` is asked again after each ring of cells; the walk ends once every slot not yet
    /// visited lies farther than it. Call only after `Usable` returned true, without moving anything
    /// in between.
    template <class Consider, class Reach>
    void VisitAround(int group, Engine::Vector3 origin, Consider&& consider, Reach&& reach,
                     Layer layer = Layer::All) const;

private:
    /// Hears the moves of one slot's transform.
    class Watch final : public Engine::ITransformObserver {
    public:
        Watch(EntitySearchGrid& grid, int slot) : grid_(grid), slot_(slot) {}
        void OnTransformChanged(Engine::TransformChange change) override;

    private:
        EntitySearchGrid& grid_;
        int slot_;
    };

    struct Slot {
        Engine::Ref<Engine::Transform> transform;
        std::unique_ptr<Watch> watch; ///< Set while this grid is the transform's observer.
        int group = 0;
        /// Cell and group, as `CellIndex` takes them; -1: not filed (no transform, or not kept exactly).
        int cell = -1;
        Engine::Vector3 position; ///< Where it was filed.
        bool moved = false;
        bool exact = true;
        bool marked = false;
    };

    void MarkMoved(int slot);
    /// Files `slot` where its transform is now, or marks it as not kept exactly.
    void File(int slot);
    void Unfile(int slot);
    /// Takes `slot` out of one list of `cells_`.
    void RemoveItem(std::size_t list, int slot);
    int CellOf(float x, float z) const;
    static std::size_t CellIndex(int cellAndGroup, Layer layer) {
        return static_cast<std::size_t>(cellAndGroup) * LayerCount + static_cast<std::size_t>(layer);
    }
    static constexpr std::size_t LayerCount = 2;

    std::vector<Slot> slots_;
    /// A filed slot and its transform's position, which holds until the transform moves.
    struct Item {
        int slot = 0;
        Engine::Vector3 position;
    };

    /// Layer l of cell c and group g is cells_[(c * groupCount_ + g) * LayerCount + l].
    std::vector<std::vector<Item>> cells_;
    int groupCount_ = 1;
    std::vector<int> moved_;
    int inexact_ = 0; ///< Slots not kept exactly.
    float minX_ = 0.0f;
    float minZ_ = 0.0f;
    float cellSize_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
};

template <class Consider, class Reach>
void EntitySearchGrid::VisitAround(int group, Engine::Vector3 origin, Consider&& consider, Reach&& reach,
                                   Layer layer) const {
    if (columns_ == 0 || rows_ == 0 || group < 0 || group >= groupCount_) {
        return;
    }
    const auto clampIndex = [](float value, int count) {
        return static_cast<int>(std::clamp(std::floor(value), 0.0f, static_cast<float>(count - 1)));
    };
    const int originColumn = clampIndex((origin.x - minX_) / cellSize_, columns_);
    const int originRow = clampIndex((origin.z - minZ_) / cellSize_, rows_);
    // Cells are filed from rounded quotients, so a slot may sit a hair outside its cell: the distance
    // the rings are known to cover is taken a little short.
    const float slack = 0.01f * cellSize_ + 1e-3f;
    for (int ring = 0;; ++ring) {
        const int left = originColumn - ring;
        const int right = originColumn + ring;
        const int bottom = originRow - ring;
        const int top = originRow + ring;
        for (int row = std::max(bottom, 0); row <= std::min(top, rows_ - 1); ++row) {
            const bool edgeRow = row == bottom || row == top;
            const int step = edgeRow ? 1 : right - left;
            for (int column = left; column <= right; column += std::max(step, 1)) {
                if (column < 0 || column >= columns_) {
                    continue;
                }
                const std::size_t cell = CellIndex((row * columns_ + column) * groupCount_ + group, layer);
                for (const Item& item : cells_[cell]) {
                    consider(item.slot, item.position);
                }
            }
        }
        // Every slot not visited yet lies beyond one of the square's sides that is not the grid's own
        // border (border cells hold everything past the border).
        float covered = std::numeric_limits<float>::infinity();
        if (left > 0) {
            covered = std::min(covered, origin.x - (minX_ + static_cast<float>(left) * cellSize_));
        }
        if (right < columns_ - 1) {
            covered = std::min(covered, minX_ + static_cast<float>(right + 1) * cellSize_ - origin.x);
        }
        if (bottom > 0) {
            covered = std::min(covered, origin.z - (minZ_ + static_cast<float>(bottom) * cellSize_));
        }
        if (top < rows_ - 1) {
            covered = std::min(covered, minZ_ + static_cast<float>(top + 1) * cellSize_ - origin.z);
        }
        if (covered == std::numeric_limits<float>::infinity()) {
            return;
        }
        const float limit = reach();
        if (covered - slack > limit * (1.0f + 1e-5f)) {
            return;
        }
    }
}

} // namespace Game::Battle
