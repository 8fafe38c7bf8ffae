#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::UI {
class IModal;
class ButtonView;
} // namespace Game::UI

namespace Engine::UI {
class Text;
}
namespace Game::Localization {
class LocalizeText;
}

namespace Game::Merge {
class IChoosingCellsController;
}

namespace Game::Location::Tiles {

/// One card of the tile offer: the tile drawn as cells with the buff's picture, the buff's name and
/// description (translated, and following a change of language), and the button that takes this tile and
/// closes the offer.
class CellsTileCard : public Engine::Component {
public:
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

    /// `desc` is the translation key of the description (a text that is no key is shown as it is).
    void Init(const Balance::TileShape& tile, Buffs::EntityBuffType buffType, const std::string& desc);

    /// The translation key of the kind's name ("Regular" in English for None).
    static std::string BuffNameKey(Buffs::EntityBuffType buffType);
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
    /// Long buff names get a smaller font rather than running off the card; the designer's size is the most.
    void FitNameToWidth();
    /// The label's translated text, kept by a LocalizeText on its object (added when it has none); an empty
    /// key empties the label.
    static Localization::LocalizeText& Localized(Engine::UI::Text& label, std::string_view key);

    Engine::DI::Container* container = nullptr;
    UI::IModal* modal = nullptr;
    Merge::IChoosingCellsController* choosingCells = nullptr;
    std::optional<Balance::TileShape> chosenTile;
    Buffs::EntityBuffType chosenBuff = Buffs::EntityBuffType::None;
    std::optional<float> nameFontSize;
    Localization::LocalizeText* localizedName = nullptr;
};

} // namespace Game::Location::Tiles
