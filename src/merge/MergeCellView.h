#pragma once

#include "buffs/EntityBuffType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Game::Balance {
class BalanceContainer;
}

namespace Engine {
class QuadRenderer;
}

namespace Game::Merge {

/// The floor of one cell (board cell, shop place or cell of a stored tile): a decoration for the free,
/// the occupied and the locked look, and the mark of the cell's buff.
class MergeCellView : public Engine::Component {
public:
    enum class CellType : int {
        None = 0,  ///< no decoration when unlocked
        Dark = 1,  ///< a unit covers the cell
        Light = 2, ///< free cell
    };

    Engine::Vector2 cellSize{1.0f, 1.0f};
    CellType type = CellType::Light;
    bool isUnlocked = false;
    std::vector<Engine::Ref<Engine::GameObject>> darkCellTiles;
    std::vector<Engine::Ref<Engine::GameObject>> lightCellTiles;
    Engine::Ref<Engine::GameObject> lockedCellTile;
    /// A flat picture lying on the cell.
    Engine::Ref<Engine::QuadRenderer> buffMark;
    Engine::Color buffSpriteColor{1.0f, 1.0f, 1.0f, 0.3f};

    void Inject(Engine::DI::Container& container) override;

    MergeCellView& Init(int x, int z, Engine::Vector3 position, Engine::Vector2 size);
    void RegenCell();
    void SetUnitToCell();
    void RemoveUnitFromCell();
    void Unlock();
    MergeCellView& SetBuffMark(Buffs::EntityBuffType buffType);

    /// The decoration shown now, or nullptr.
    Engine::GameObject* ShownTile() const;

protected:
    void Start() override { RegenCell(); }

private:
    const Balance::BalanceContainer* balance = nullptr;
};

} // namespace Game::Merge
