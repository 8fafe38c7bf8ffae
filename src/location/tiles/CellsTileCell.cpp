#include "location/tiles/CellsTileCell.h"

#include "balance/BalanceContainer.h"
#include "buffs/BuffsInfo.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"

#include <optional>
#include <string>

namespace Game::Merge::UI {

using Buffs::Data::EntityBuffType;

void CellsTileCell::Inject(Engine::DI::Container& container) {
    balance = container.TryResolve<::Core::Balance::BalanceContainer>();
}

void CellsTileCell::TrySetBuff(EntityBuffType buffType) {
    const auto* buffs = balance == nullptr ? nullptr : balance->Get<Buffs::Balance::BuffsInfo>();
    const std::optional<std::string> picture =
        buffs == nullptr ? std::nullopt : buffs->GetBuffSprite(buffType);
    Engine::UI::Image* image = buff.Get();
    if (image == nullptr) {
        return;
    }
    const bool show = buffType != EntityBuffType::None && picture.has_value();
    if (show) {
        image->sprite = *picture;
    }
    image->SetEnabled(show);
    image->gameObject().SetActive(show);
}

} // namespace Game::Merge::UI
