/*
 * Reads the shop's settings table row by row and keeps the reroll price. Rows that cannot be used
 * are reported and skipped, so one bad row does not stop the rest.
 */
#include "merge/shop/MergeShopInfo.h"

#include "balance/NumberSyntax.h"

#include <fmt/format.h>

namespace Game::Merge {

void MergeShopInfo::ParseLine(const Balance::TextRow& columns) {
    if (IsBlankRow(columns)) {
        return;
    }
    std::string cell;
    TryGetColumnStringValue("Setting", columns, cell);
    const std::string setting(Balance::NumberSyntax::TrimWhite(cell));
    // The match is exact apart from white space at the ends: a name in other letter case is
    // reported as unknown.
    if (setting != RerollPriceSetting) {
        ReportCellProblem("Setting",
                          fmt::format("'{0}' is no setting of the shop; the row is skipped", setting));
        return;
    }
    // Tests whether a price was given, not its value, so an accepted price of 0 also blocks later
    // rows. A rejected row stores nothing: -1 followed by 7 ends with 7.
    if (rerollPrice) {
        ReportCellProblem("Setting", fmt::format("'{0}' is given twice; the first one stays", setting));
        return;
    }
    int price = 0;
    if (!TryGetColumnIntValue("Value", columns, price) || price < 0) {
        ReportCellProblem("Value", fmt::format("the reroll price must be a whole number of coins, 0 or more; "
                                               "{0} stays",
                                               DefaultRerollPrice));
        return;
    }
    rerollPrice = price;
}

} // namespace Game::Merge
