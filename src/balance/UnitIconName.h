#pragma once

#include "balance/BalanceContainer.h"
#include "balance/UnitIconsInfo.h"

#include <cctype>
#include <string>
#include <string_view>

namespace Game::Balance {

/// The picture of a unit kind on the army screens: the kind's entry of the unit icon table, else the
/// first-level picture of the kind itself ("Spider" → "units/spider_1"), so that a scope without the
/// icon table still tells the kinds apart. Header-only: the spawn panel and the limits popup share it.
inline std::string UnitIconName(const BalanceContainer* balance, std::string_view kind) {
    if (balance != nullptr) {
        if (const auto* icons = balance->Get<UnitIconsInfo>()) {
            if (auto icon = icons->GetUnitIcon(kind)) {
                return *icon;
            }
        }
    }
    std::string name = "units/";
    for (const char c : kind) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name + "_1";
}

} // namespace Game::Balance
