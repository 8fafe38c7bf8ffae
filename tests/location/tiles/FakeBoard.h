/*
 * Stands in for the merge board in tests, so that placement rules can be checked on boards written
 * as strings. Draw turns the text into cells that the class owns, board cells and shop places in
 * separate lists. The queries hand out plain pointers into those lists: Cells leaves the shop
 * places out, while GetCell and GetCells can find them.
 */
#pragma once

#include "engine/di/Implements.h"
#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"

#include <memory>
#include <string>
#include <vector>

namespace TilesTest {

/// A board of cells without views drawn from text: one string per row z (row 0 first), one character per
/// column x: '#' an open cell, '.' a locked one. Locked shop places sit at x = −1 beside every row, as on
/// the real board.
class FakeBoard : public Game::Merge::IMergeCellsController {
public:
    using Interfaces = Engine::DI::Implements<Game::Merge::IMergeCellsController>;

    explicit FakeBoard(const std::vector<std::string>& rows = {}) { Draw(rows); }

    // Replaces the whole board, so pointers handed out earlier dangle after a second call. For
    // example, the single row "#." gives an open cell (0, 0), a locked cell (1, 0) and a shop
    // place at (−1, 0).
    void Draw(const std::vector<std::string>& rows) {
        cells.clear();
        shop.clear();
        for (std::size_t z = 0; z < rows.size(); ++z) {
            const int row = static_cast<int>(z);
            shop.push_back(std::make_unique<MergeCell>(-1, row, Engine::Vector3{}, nullptr, nullptr));
            shop.back()->SetCellShopState();
            for (std::size_t x = 0; x < rows[z].size(); ++x) {
                cells.push_back(std::make_unique<MergeCell>(static_cast<int>(x), row, Engine::Vector3{},
                                                            nullptr, nullptr));
                if (rows[z][x] == '#') {
                    cells.back()->UnlockCell();
                }
            }
        }
    }

    Engine::Vector2 CellSize() const override { return {2.0f, 2.0f}; }
    std::vector<MergeCell*> Cells() const override { return Pointers(cells); }
    std::vector<MergeCell*> PlaceableFreeCells() const override { return {}; }
    void CreateGrid() override {}
    // Searches by coordinates and gives nullptr for a place outside the board. Shop places lie at
    // x = −1 and board cells start at x = 0, so the order of the two lists does not affect the
    // result.
    MergeCell* GetCell(int x, int z) const override {
        for (const auto* list : {&shop, &cells}) {
            for (const auto& cell : *list) {
                if (cell->X() == x && cell->Z() == z) {
                    return cell.get();
                }
            }
        }
        return nullptr;
    }
    // Offsets without a cell are skipped, so the result can be shorter than the list of offsets,
    // and comparing the sizes shows whether a tile sticks out. On a row of three, root (1, 0) with
    // offsets 0, 1 and 2 along x gives two cells.
    std::vector<MergeCell*> GetCells(const MergeCell& rootCell,
                                     const std::vector<Game::Balance::CellOffset>& offsets) const override {
        std::vector<MergeCell*> result;
        for (const auto& offset : offsets) {
            if (MergeCell* cell = GetCell(rootCell.X() + offset.x, rootCell.Z() + offset.y)) {
                result.push_back(cell);
            }
        }
        return result;
    }
    MergeCell* TryGetCellAtPosition(Engine::Vector3) const override { return nullptr; }
    std::vector<MergeCell*> GetCellsWithSameEntities(const Game::Battle::BattleEntity&) const override {
        return {};
    }

private:
    // The pointers do not own the cells and stay valid only until the next Draw or the end of the
    // board.
    static std::vector<MergeCell*> Pointers(const std::vector<std::unique_ptr<MergeCell>>& list) {
        std::vector<MergeCell*> result;
        for (const auto& cell : list) {
            result.push_back(cell.get());
        }
        return result;
    }

    std::vector<std::unique_ptr<MergeCell>> cells;
    std::vector<std::unique_ptr<MergeCell>> shop;
};

} // namespace TilesTest
