#pragma once

#include "balance/DataAsset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// One unit picture: a kind or collection name and the name of its picture.
struct UnitIcon {
    std::string Id;
    std::string Icon;
};

/// The pictures of the unit kinds, set by the designers.
class UnitIconsInfo : public DataAsset {
public:
    explicit UnitIconsInfo(std::string name = "UnitIconsInfo") : DataAsset(std::move(name)) {}

    std::vector<UnitIcon> unitIcons;

    const std::vector<UnitIcon>& UnitIcons() const { return unitIcons; }

    /// The picture of the first entry whose id equals `id` exactly; nothing when there is none.
    std::optional<std::string> GetUnitIcon(std::string_view id) const {
        for (const UnitIcon& icon : unitIcons) {
            if (icon.Id == id) {
                return icon.Icon;
            }
        }
        return std::nullopt;
    }
};

} // namespace Game::Balance
