#pragma once

#include "buffs/BuffSpriteInfo.h"
#include "buffs/EntityBuffType.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "localization/TextKeys.h"

#include <string>
#include <vector>

namespace Game::Location::Tiles {

/// The templates of the tile choice window, for a portrait canvas of 1080 × 1920: the window
/// ("ChooseCellsTileModal": a dimmed screen, a panel with a title and a row of cards, not closable without
/// choosing), one card ("CellsTileCard": buff name, the tile's cells, description, a big choose button)
/// and one drawn cell ("CellsTileCell"). Pictures are under content/art/ui/tiles.
class CellsTileTemplates {
public:
    static constexpr const char* ChooseCellsTileModal = "ChooseCellsTileModal";
    static constexpr const char* CellsTileCard = "CellsTileCard";
    static constexpr const char* CellsTileCell = "CellsTileCell";

    struct Looks {
        /// Translation keys of the window's title and of the cards' button.
        std::string title = std::string(Localization::TextKeys::TilesChooseTitle);
        std::string chooseLabel = std::string(Localization::TextKeys::TilesChooseButton);
        Engine::Vector2 panelSize{1040.0f, 1240.0f};
        Engine::Vector2 cardSize{320.0f, 960.0f};
        float cardSpacing = 24.0f;
        float cellSize = 96.0f;
        float titleFontSize = 76.0f;
        float nameFontSize = 50.0f;
        float descFontSize = 40.0f;
        float buttonFontSize = 52.0f;
        Engine::Color dim = Engine::Color::FromRgb(0x000000, 170);
        Engine::Color panel = Engine::Color::FromRgb(0x2B3A4F);
        Engine::Color card = Engine::Color::FromRgb(0xF4EBD6);
        Engine::Color cellsArea = Engine::Color::FromRgb(0xE2D6BA);
        Engine::Color cell = Engine::Color::FromRgb(0x8FC46A);
        Engine::Color button = Engine::Color::FromRgb(0x4CAF50);
        Engine::Color titleText = Engine::Color::FromRgb(0xFFFFFF);
        Engine::Color nameText = Engine::Color::FromRgb(0x3B2A14);
        Engine::Color descText = Engine::Color::FromRgb(0x5A4630);
        Engine::Color buttonText = Engine::Color::FromRgb(0xFFFFFF);
    };

    /// Registers the three templates with the current runtime.
    static void RegisterAll(const Looks& looks);
    static void RegisterAll() { RegisterAll(Looks{}); }

    /// The full-colour picture of a buff kind ("ui/tiles/buff_attack"); empty for None.
    static std::string BuffSprite(Buffs::EntityBuffType type);
    /// Its single-colour mark ("ui/tiles/buff_attack_mono"); empty for None.
    static std::string BuffSpriteMonochrome(Buffs::EntityBuffType type);
    /// One picture entry per buff kind except None, for the buff table's picture list.
    static std::vector<Buffs::BuffSpriteInfo> BuffSprites();
};

} // namespace Game::Location::Tiles
