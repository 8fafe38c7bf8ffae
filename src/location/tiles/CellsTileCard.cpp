/*
 * Fills one offer card from a tile shape and a buff, and reports the player's choice. Inject must
 * come first, because Init draws the cells through the container it stores. Init remembers the
 * tile and buff, builds and centres the cells, starts the scale-in and sets up the two translated
 * labels. A press on the button later hands the remembered pair to the choosing controller and
 * hides the modal. The name is fitted to its label again each time its translation reports a
 * change.
 */
#include "location/tiles/CellsTileCard.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"
#include "localization/TextKeys.h"
#include "location/tiles/CellsTileCell.h"
#include "logging/Log.h"
#include "merge/IChoosingCellsController.h"
#include "ui/Modals/IModal.h"
#include "ui/Widgets/ButtonView.h"

#include <algorithm>

namespace Game::Location::Tiles {

using Buffs::EntityBuffType;
using Logging::Log;
using Logging::LogTag;

void Tiles::CellsTileCard::Inject(Engine::DI::Container& scope) {
    container = &scope;
    modal = scope.TryResolve<UI::IModal>();
    choosingCells = scope.TryResolve<Merge::IChoosingCellsController>();
}

void Tiles::CellsTileCard::Init(const Balance::TileShape& tile, EntityBuffType buffType,
                                const std::string& desc) {
    chosenTile = tile;
    chosenBuff = buffType;
    BuildCells(tile, buffType);
    ScaleIn(tile);
    if (UI::ButtonView* button = chooseButton.Get()) {
        button->SetButtonClickAction(Engine::Action(this, &Tiles::CellsTileCard::OnChooseClick));
    }
    if (Engine::UI::Text* label = nameLabel.Get()) {
        Localization::LocalizeText& localized = Localized(*label, BuffNameKey(buffType));
        // The listener is added on the first Init alone, so filling the card again does not
        // register it twice.
        if (localizedName == nullptr) {
            localizedName = &localized;
            localized.OnLocalized.AddListener(this, &Tiles::CellsTileCard::FitNameToWidth);
        }
        // Fits the text that is there now; later changes arrive through OnLocalized.
        FitNameToWidth();
    }
    if (Engine::UI::Text* label = descLabel.Get()) {
        Localized(*label, desc);
    }
}

Localization::LocalizeText& Tiles::CellsTileCard::Localized(Engine::UI::Text& label, std::string_view key) {
    auto* localized = label.GetComponent<Localization::LocalizeText>();
    if (localized == nullptr) {
        localized = &label.gameObject().AddComponent<Localization::LocalizeText>();
    }
    // No text (a plain tile has no description) stays empty rather than showing the placeholder text.
    localized->SetEnabled(!key.empty());
    if (key.empty()) {
        label.text.clear();
        return *localized;
    }
    localized->SetID(std::string(key));
    return *localized;
}

void Tiles::CellsTileCard::FitNameToWidth() {
    Engine::UI::Text* label = nameLabel.Get();
    if (label == nullptr) {
        return;
    }
    // The size found on the first call is kept as the upper limit. Starting again from it each
    // time keeps the shrinking from adding up and lets a shorter name grow back.
    if (!nameFontSize) {
        nameFontSize = label->fontSize;
    }
    label->fontSize = *nameFontSize;
    const Engine::UI::RectTransform* rect = label->rectTransform();
    const float width = rect == nullptr ? 0.0f : rect->rect().width;
    const float needed = label->preferredWidth();
    // At size 30, a name needing 300 in a label 200 wide becomes 30 * 200 / 300 = 20. A width of
    // 0, as with no rectangle, leaves the size alone and avoids scaling the text to nothing.
    if (width > 0.0f && needed > width) {
        label->fontSize *= width / needed;
    }
}

void Tiles::CellsTileCard::OnDestroy() {
    // localizedName is a plain pointer to a component on the label's object, so it is used only
    // while the label still exists.
    if (localizedName != nullptr && nameLabel.Get() != nullptr) {
        localizedName->OnLocalized.RemoveListener(this, &Tiles::CellsTileCard::FitNameToWidth);
    }
    if (Engine::Transform* panel = cellsPanel.Get()) {
        // Stops a scale-in that is still running from writing to the panel after the card is gone.
        Engine::DOKill(*panel);
    }
}

std::string Tiles::CellsTileCard::BuffNameKey(EntityBuffType buffType) {
    const std::string name = Buffs::ToString(buffType);
    const std::string_view key = Localization::TextKeys::Find(Localization::TextKeys::BuffNames, name);
    // A kind without an entry falls back to its own name, which is then shown untranslated.
    return key.empty() ? name : std::string(key);
}

float Tiles::CellsTileCard::TargetScale(const Balance::TileShape& tile) {
    // An empty shape also takes this branch. Beyond it, a 2 by 2 tile gives 1 and a 3 by 1 tile
    // gives 0.75, since one long side is enough.
    if (tile.CellsCount() < 2) {
        return SingleCellScale;
    }
    return tile.CellsCountByWidth() > 2 || tile.CellsCountByHeight() > 2 ? WideTileScale : 1.0f;
}

Engine::Vector2 Tiles::CellsTileCard::CenteringShift(const std::vector<Engine::Vector2>& positions) {
    if (positions.empty()) {
        return {};
    }
    const auto [minX, maxX] =
        std::minmax_element(positions.begin(), positions.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(positions.begin(), positions.end(), [](auto a, auto b) { return a.y < b.y; });
    // Uses the middle of the extremes, not the average of the cells. For an L of (0,0), (100,0)
    // and (0,100) the shift is (-50,-50), which centres the bounding box, while the average would
    // pull it towards the corner.
    return {-(minX->x + maxX->x) * 0.5f, -(minY->y + maxY->y) * 0.5f};
}

void Tiles::CellsTileCard::BuildCells(const Balance::TileShape& tile, EntityBuffType buffType) {
    Engine::Transform* parent = cellsTileContainer.Get();
    if (parent == nullptr || container == nullptr) {
        Log::TraceError(LogTag::UI, this, "CellsTileCard has no cells container: the tile is not drawn.");
        return;
    }
    std::vector<Engine::Vector2> positions;
    Engine::Vector2 cellSize;
    for (const Balance::CellOffset& offset : tile.Shape()) {
        Engine::GameObject* copy = container->Instantiate(cellsTileCellPrefab, parent);
        if (copy == nullptr) {
            return; // the container said why
        }
        // True for the first copy alone, whose size then serves as the spacing for the whole tile.
        // With cells of 100 by 100, offset (2,1) lands at (200,100).
        if (positions.empty()) {
            const auto* rect = copy->GetComponent<Engine::UI::RectTransform>();
            cellSize = rect == nullptr ? Engine::Vector2{} : rect->size();
        }
        const Engine::Vector2 position{cellSize.x * static_cast<float>(offset.x),
                                       cellSize.y * static_cast<float>(offset.y)};
        copy->transform().SetLocalPosition({position.x, position.y, 0.0f});
        positions.push_back(position);
        if (auto* cell = copy->GetComponent<CellsTileCell>()) {
            cell->TrySetBuff(buffType);
        }
    }
    // Needs the positions of all cells, so it follows the loop. The parent's position is set, not
    // added to, so repeated fills do not make it drift.
    const Engine::Vector2 shift = CenteringShift(positions);
    parent->SetLocalPosition({shift.x, shift.y, 0.0f});
}

void Tiles::CellsTileCard::ScaleIn(const Balance::TileShape& tile) {
    Engine::Transform* panel = cellsPanel.Get();
    if (panel == nullptr) {
        return;
    }
    panel->SetLocalScale(Engine::Vector3::Zero());
    // Ends an earlier tween before the new one starts, as two would fight over the same scale.
    // OutBack runs slightly past the target before settling on it.
    Engine::DOKill(*panel);
    Engine::DOScale(*panel, TargetScale(tile), ScaleInDuration).SetEase(Engine::Ease::OutBack);
}

void Tiles::CellsTileCard::OnChooseClick() {
    // Empty until Init has run, so an unfilled card neither chooses a tile nor closes the modal.
    if (!chosenTile) {
        return;
    }
    if (choosingCells != nullptr) {
        choosingCells->ChooseTile(*chosenTile, chosenBuff);
    }
    if (modal != nullptr) {
        modal->Hide();
    }
}

} // namespace Game::Location::Tiles
