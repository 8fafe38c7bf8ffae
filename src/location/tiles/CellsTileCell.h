#pragma once

#include "buffs/EntityBuffType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Balance {
class BalanceContainer;
}

namespace Engine::UI {
class Image;
}

namespace Game::Location::Tiles {

/// One cell of a tile drawn on an offer card: a background square and, when the tile carries a buff,
/// the buff's picture on it.
class CellsTileCell : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> buff;
    Engine::Ref<Engine::UI::Image> bg;

    void Inject(Engine::DI::Container& container) override;

    /// Shows the picture of `buffType` on the cell; hides it for None and for a kind without a picture.
    void TrySetBuff(Buffs::EntityBuffType buffType);

private:
    Balance::BalanceContainer* balance = nullptr;
};

} // namespace Game::Location::Tiles
