#pragma once

#include "balance/ColumnRemoteData.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Merge {

/// The shop's settings, one per row: "Setting" names it, "Value" holds it. Read like the balance tables.
/// Known settings: "Reroll price", the coins a restock of the shop costs (a whole number, 0 or more). A
/// setting the table lacks, or cannot read, keeps its built-in value.
class MergeShopInfo : public Balance::ColumnRemoteData {
public:
    static constexpr const char* RerollPriceSetting = "Reroll price";
    static constexpr int DefaultRerollPrice = 5;

    explicit MergeShopInfo(std::string name = "MergeShopInfo") : ColumnRemoteData(std::move(name)) {}

    int RerollPrice() const { return rerollPrice.value_or(DefaultRerollPrice); }
    /// Whether the table gave the reroll price.
    bool HasRerollPrice() const { return rerollPrice.has_value(); }

protected:
    void BeginParse() override { rerollPrice.reset(); }
    void ParseLine(const Balance::TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override { return {"Setting", "Value"}; }

private:
    std::optional<int> rerollPrice;
};

} // namespace Game::Merge
