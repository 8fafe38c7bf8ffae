#pragma once

#include "balance/DataAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Balance {

/// The one object through which controllers and views reach the balance tables: an ordered list of data
/// assets, asked by type.
class BalanceContainer : public DataAsset {
public:
    explicit BalanceContainer(std::string name = "BalanceContainer") : DataAsset(std::move(name)) {}

    /// Ordered; empty entries are allowed and passed over.
    std::vector<std::shared_ptr<DataAsset>> tables;

    /// The first entry that is a TBalance (a subclass matches too); nullptr when none is.
    template <class TBalance>
    TBalance* Get() const {
        for (const std::shared_ptr<DataAsset>& table : tables) {
            if (auto* match = dynamic_cast<TBalance*>(table.get())) {
                return match;
            }
        }
        return nullptr;
    }
};

} // namespace Game::Balance
