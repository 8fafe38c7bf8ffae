/*
 * Checks a single tile card without its window: the scale and centring of the drawn cells, the
 * title, the description and the buff pictures. MakeCard opens the location scope, instantiates
 * the card's template there and initializes it with a shape, a buff and a description. Two
 * parameterized suites run the same check over several shapes, and the other fixture tests look at
 * labels and pictures. The last test calls the static centring function directly and so needs
 * neither scope nor card.
 */
#include "CellsTileFixture.h"
#include "engine/ui/RectTransform.h"
#include "localization/Localizator.h"
#include "location/tiles/CellsTileCell.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace TilesTest {
namespace {

using Game::Location::Tiles::CellsTileCard;
using Game::Location::Tiles::CellsTileCell;
using Game::Location::Tiles::CellsTileTemplates;

/// One card made from the shipped template in the location scope, outside a window.
class CellsTileCardTest : public CellsTileFixture {
protected:
    // Opens the scope itself, so a test calls it once and does not call Open. Whatever the card
    // should find changed, such as the buff pictures, has to be arranged before. The null check is
    // an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value.
    CellsTileCard& MakeCard(const TileShape& tile, EntityBuffType buff, const std::string& desc = "") {
        Open(LocationState::WaitingBattle);
        Engine::GameObject* copy = scope->Instantiate(CellsTileTemplates::CellsTileCard);
        EXPECT_NE(copy, nullptr);
        CellsTileCard& card = *copy->GetComponent<CellsTileCard>();
        card.Init(tile, buff, desc);
        return card;
    }

    // A child without a cell component gives a null entry, so the size of the result is the number
    // of children drawn.
    static std::vector<CellsTileCell*> DrawnCells(const CellsTileCard& card) {
        std::vector<CellsTileCell*> drawn;
        for (Engine::Transform* child : card.cellsTileContainer->children()) {
            drawn.push_back(child->gameObject().GetComponent<CellsTileCell>());
        }
        return drawn;
    }
};

// Shared by both parameterized suites. The centring suite never reads the scale, so its cases
// leave it at zero.
struct ScaleCase {
    const char* name;
    std::vector<CellOffset> offsets;
    float scale;
};

// A class of its own, because GoogleTest ties a set of parameters to one suite, and the centring
// tests need other shapes.
class CardScales : public CellsTileCardTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CardScales, ThePanelGrowsFromNothingToTheTilesScale) {
    CellsTileCard& card = MakeCard(TileShape(GetParam().name, GetParam().offsets), EntityBuffType::Attack);
    // No frame has run since the card was initialized, so the growth is still at its start.
    EXPECT_FLOAT_EQ(card.cellsPanel->localScale().x, 0.0f);
    Step(12); // 0.6 s
    const Engine::Vector3 scale = card.cellsPanel->localScale();
    EXPECT_FLOAT_EQ(scale.x, GetParam().scale);
    EXPECT_FLOAT_EQ(scale.y, GetParam().scale);
    EXPECT_EQ(DrawnCells(card).size(), GetParam().offsets.size());
}

// The longer side of the tile decides: one cell gives 1.5, two give 1 and three give 0.75. The L
// is two by three cells and so takes 0.75. The last argument names the cases, and GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Tiles, CardScales,
                         ::testing::Values(ScaleCase{"single", {{0, 0}}, 1.5f},
                                           ScaleCase{"line2", {{0, 0}, {1, 0}}, 1.0f},
                                           ScaleCase{"square", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 1.0f},
                                           ScaleCase{"line3", {{0, 0}, {1, 0}, {2, 0}}, 0.75f},
                                           ScaleCase{"column3", {{0, 0}, {0, -1}, {0, -2}}, 0.75f},
                                           ScaleCase{"L", {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

class CardCentring : public CellsTileCardTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CardCentring, TheDrawnCellsSitAroundThePanelsMiddle) {
    CellsTileCard& card = MakeCard(TileShape(GetParam().name, GetParam().offsets), EntityBuffType::None);
    // The cells are placed relative to their container, so the container's own shift has to be
    // added to get positions around the panel's middle.
    const Engine::Vector3 shift = card.cellsTileContainer->localPosition();
    std::vector<float> xs;
    std::vector<float> ys;
    for (Engine::Transform* child : card.cellsTileContainer->children()) {
        xs.push_back(child->localPosition().x + shift.x);
        ys.push_back(child->localPosition().y + shift.y);
    }
    ASSERT_FALSE(xs.empty());
    const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
    const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
    // The outermost centres must mirror each other. For line3 with cells of size c they lie at -c
    // and +c, which add up to zero.
    EXPECT_NEAR(*minX + *maxX, 0.0f, 1e-3f);
    EXPECT_NEAR(*minY + *maxY, 0.0f, 1e-3f);
    // Neighbouring offsets are one cell apart.
    const float cell = card.cellsTileContainer->GetChild(0)
                           ->gameObject()
                           .GetComponent<Engine::UI::RectTransform>()
                           ->size()
                           .x;
    // The distance runs between centres, so Width() has to count steps and not cells: line3 spans
    // offsets 0 to 2, which is two cell sizes.
    EXPECT_NEAR(*maxX - *minX, cell * static_cast<float>(TileShape("", GetParam().offsets).Width()), 1e-3f);
}

// The shapes put the root at one end, at the far end of negative offsets, in a corner, off the
// middle and outside the tile, so centring cannot rely on the root being anywhere special.
INSTANTIATE_TEST_SUITE_P(Tiles, CardCentring,
                         ::testing::Values(ScaleCase{"line3", {{0, 0}, {1, 0}, {2, 0}}, 0.0f},
                                           ScaleCase{"mirroredT", {{0, 0}, {-1, 0}, {-2, 0}, {-1, -1}}, 0.0f},
                                           ScaleCase{"square", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0.0f},
                                           ScaleCase{"offCentre", {{-1, 0}, {0, 0}, {1, 0}, {2, 0}}, 0.0f},
                                           ScaleCase{"awayFromRoot", {{1, 1}, {2, 1}}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellsTileCardTest, ABuffedTileShowsItsNameDescriptionAndPictureOnEveryCell) {
    CellsTileCard& card =
        MakeCard(TileShape("line2", {{0, 0}, {1, 0}}), EntityBuffType::Attack, "+30% attack damage");
    EXPECT_EQ(card.nameLabel->text, "Attack");
    EXPECT_EQ(card.descLabel->text, "+30% attack damage");
    for (CellsTileCell* cell : DrawnCells(card)) {
        // Stops the test at a child that is no cell, before the pointer is used.
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->buff->gameObject().activeSelf());
        EXPECT_TRUE(cell->buff->enabled());
        EXPECT_EQ(cell->buff->sprite, CellsTileTemplates::BuffSprite(EntityBuffType::Attack));
    }
}

TEST_F(CellsTileCardTest, APlainTileReadsRegularAndShowsNoBuffPictures) {
    // No description is passed, so the card is initialized with the empty default.
    CellsTileCard& card = MakeCard(TileShape("line2", {{0, 0}, {1, 0}}), EntityBuffType::None);
    EXPECT_EQ(card.nameLabel->text, "Regular");
    for (CellsTileCell* cell : DrawnCells(card)) {
        EXPECT_FALSE(cell->buff->gameObject().activeSelf());
        EXPECT_FALSE(cell->buff->enabled());
    }
}

TEST_F(CellsTileCardTest, NamesAndDescriptionsAreTranslatedAndFollowTheLanguage) {
    // The description is given as a text key here, while the test of the buffed tile passes plain
    // text and expects it back unchanged.
    CellsTileCard& card =
        MakeCard(TileShape("line2", {{0, 0}, {1, 0}}), EntityBuffType::AttackSpeed, "buff.attack_speed.desc");
    EXPECT_EQ(card.nameLabel->text, "Attack speed") << "the card title is no raw buff id";
    EXPECT_EQ(card.descLabel->text, "+30% attack speed");
    // Copied before the language changes, because the same label is resized in place.
    const float englishSize = card.nameLabel->fontSize;

    Game::Localization::Localizator::SetLanguage(Game::Localization::Language::Russian);
    EXPECT_EQ(card.nameLabel->text, "Скорость атаки");
    EXPECT_EQ(card.descLabel->text, "+30% к скорости атаки");
    EXPECT_LE(card.nameLabel->fontSize, englishSize) << "a longer name shrinks to the card's width";
    EXPECT_LE(card.nameLabel->preferredWidth(), card.nameLabel->rectTransform()->rect().width + 0.01f);
}

TEST_F(CellsTileCardTest, ABuffWithoutAPictureShowsNone) {
    // Has to happen before the card is made. The buff keeps its name, so a missing picture must
    // not cost the title.
    buffs->buffsSprite.clear();
    CellsTileCard& card = MakeCard(TileShape("single", {{0, 0}}), EntityBuffType::Armor);
    EXPECT_EQ(card.nameLabel->text, "Armor");
    for (CellsTileCell* cell : DrawnCells(card)) {
        EXPECT_FALSE(cell->buff->gameObject().activeSelf());
    }
}

TEST(CellsTileCardShift, MatchesTheSimpleRuleWhereOneEndIsTheRoot) {
    using Engine::Vector2;
    // The shift is the negated middle of the extremes: -(0 + 200) / 2 = -100.
    const Vector2 right = CellsTileCard::CenteringShift({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_FLOAT_EQ(right.x, -100.0f);
    // Both axes are handled separately: x gives -(-200 + 0) / 2 = 100 and y gives -(-100 + 0) / 2
    // = 50.
    const Vector2 left = CellsTileCard::CenteringShift({{0, 0}, {-100, 0}, {-200, -100}});
    EXPECT_FLOAT_EQ(left.x, 100.0f);
    EXPECT_FLOAT_EQ(left.y, 50.0f);
    const Vector2 symmetric = CellsTileCard::CenteringShift({{-100, 0}, {100, 0}});
    EXPECT_FLOAT_EQ(symmetric.x, 0.0f);
}

} // namespace
} // namespace TilesTest
