/*
 * Puts a buff's picture on one drawn cell: Inject keeps the balance data, and TrySetBuff looks the
 * sprite up there and shows or hides the image.
 */
#include "location/tiles/CellsTileCell.h"

#include "balance/BalanceContainer.h"
#include "buffs/BuffsInfo.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"

#include <optional>
#include <string>

namespace Game::Location::Tiles {

using Buffs::EntityBuffType;

void Tiles::CellsTileCell::Inject(Engine::DI::Container& container) {
    balance = container.TryResolve<Balance::BalanceContainer>();
}

void Tiles::CellsTileCell::TrySetBuff(EntityBuffType buffType) {
    const auto* buffs = balance == nullptr ? nullptr : balance->Get<Buffs::BuffsInfo>();
    const std::optional<std::string> picture =
        buffs == nullptr ? std::nullopt : buffs->GetBuffSprite(buffType);
    Engine::UI::Image* image = buff.Get();
    if (image == nullptr) {
        return;
    }
    // Missing balance data counts as no picture, so the image is hidden then too. The sprite is
    // read only when the optional holds one.
    const bool show = buffType != EntityBuffType::None && picture.has_value();
    if (show) {
        image->sprite = *picture;
    }
    image->SetEnabled(show);
    image->gameObject().SetActive(show);
}

} // namespace Game::Location::Tiles
