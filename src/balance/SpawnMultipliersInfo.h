/*
 * Collects one number per readable row of a single titled column, so a row's place among the
 * readable rows becomes its index. BeginParse empties the list and ParseLine appends to it.
 */
#pragma once

#include "balance/ColumnRemoteData.h"

#include <string>
#include <vector>

namespace Game::Balance {

/// Price multipliers of a unit by the number of units already bought, indexed from 0.
class SpawnMultipliersInfo : public ColumnRemoteData {
public:
    explicit SpawnMultipliersInfo(std::string name = "SpawnMultipliersInfo")
        : ColumnRemoteData(std::move(name)) {}

    const std::vector<float>& Multipliers() const { return multipliers; }

protected:
    void BeginParse() override { multipliers.clear(); }
    void ParseLine(const TextRow& columns) override {
        float value = 0;
        if (!columns.empty() &&
            TryGetColumnFloatValue("Creature spawn resource multipliers", columns, value)) {
            multipliers.push_back(value);
            return;
        }
        // A skipped row leaves no gap: the cells 1, x, 2 give {1, 2}, so the multipliers below it
        // move down one index.
        ReportUnreadable("Creature spawn resource multipliers", columns, "a number; the row is skipped");
    }

    std::vector<std::string> ExpectedColumns() const override {
        return {"Creature spawn resource multipliers"};
    }

private:
    std::vector<float> multipliers;
};

} // namespace Game::Balance
