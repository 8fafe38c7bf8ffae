#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::UI {
class IModal;
class ButtonView;
} // namespace Game::UI

namespace Engine::UI {
class Text;
}

namespace Game::Merge {
class IChoosingCellsController;
}

namespace Game::Location::Tiles {

/// One card of the tile offer: the tile drawn as cells with the buff's picture, the buff's name and
/// description, and the button that takes this tile and closes the offer.
class CellsTileCard : public Engine::Component {
public:
    static constexpr const char* RegularName = "Regular";
    static constexpr float SingleCellScale = 1.5f;
    static constexpr float WideTileScale = 0.75f;
    static constexpr float ScaleInDuration = 0.5f;

    /// Template of one drawn cell (a CellsTileCell); its rectangle's size is the cell spacing.
    std::string cellsTileCellPrefab;
    /// Scaled in from 0 when the card is filled.
    Engine::Ref<Engine::Transform> cellsPanel;
    /// Parent of the drawn cells, moved so that they are centred.
    Engine::Ref<Engine::Transform> cellsTileContainer;
    Engine::Ref<UI::ButtonView> chooseButton;
    Engine::Ref<Engine::UI::Text> nameLabel;
    Engine::Ref<Engine::UI::Text> descLabel;

    void Inject(Engine::DI::Container& container) override;

    void Init(const Balance::TileShape& tile, Buffs::EntityBuffType buffType, const std::string& desc);

    /// "Regular" for None, else the kind's name.
    static std::string BuffName(Buffs::EntityBuffType buffType);
    /// 1.5 for a single cell, 0.75 when the tile spans more than two cells either way, else 1.
    static float TargetScale(const Balance::TileShape& tile);
    /// The move of the cells' parent that puts the middle of `positions` on the parent's pivot.
    static Engine::Vector2 CenteringShift(const std::vector<Engine::Vector2>& positions);

protected:
    void OnDestroy() override;

private:
    void BuildCells(const Balance::TileShape& tile, Buffs::EntityBuffType buffType);
    void ScaleIn(const Balance::TileShape& tile);
    void OnChooseClick();
    /// Long buff names ("RicochetOrSplash") get a smaller font rather than running off the card.
    static void FitToWidth(Engine::UI::Text& label);

    Engine::DI::Container* container = nullptr;
    UI::IModal* modal = nullptr;
    Merge::IChoosingCellsController* choosingCells = nullptr;
    std::optional<Balance::TileShape> chosenTile;
    Buffs::EntityBuffType chosenBuff = Buffs::EntityBuffType::None;
};

} // namespace Game::Location::Tiles
