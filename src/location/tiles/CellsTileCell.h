#pragma once

#include "buffs/EntityBuffType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Core::Balance {
class BalanceContainer;
}

namespace Engine::UI {
class Image;
}

namespace Game::Merge::UI {

/// One cell of a tile drawn on an offer card: a background square and, when the tile carries a buff,
/// the buff's picture on it.
class CellsTileCell : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> buff;
    Engine::Ref<Engine::UI::Image> bg;

    void Inject(Engine::DI::Container& container) override;

    /// Shows the picture of `buffType` on the cell; hides it for None and for a kind without a picture.
    void TrySetBuff(Buffs::Data::EntityBuffType buffType);

private:
    ::Core::Balance::BalanceContainer* balance = nullptr;
};

} // namespace Game::Merge::UI
