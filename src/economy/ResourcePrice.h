#pragma once

#include "balance/KeyValueItem.h"
#include "economy/ResourcesController.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/platform/PlatformLog.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"

#include <fmt/format.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Economy {

/// What the buy buttons of the army screens do with a price (a list of resource amounts): write it on a
/// label, tell what is missing, test it against the wallet and pay it. Header-only, so that the spawn
/// panel and the unit limits popup, which sit in different libraries, share one wording.
class ResourcePrice {
public:
    using Price = std::vector<Balance::KeyValueItem>;

    /// For each item a blank, then "<sprite name=ID> AMOUNT".
    static std::string Label(const Price& price) {
        std::string text;
        for (const Balance::KeyValueItem& item : price) {
            text +=
                " " + fmt::format("<sprite name={0}> {1}", item.Id, Engine::Text::FormatFloat(item.Value));
        }
        return text;
    }

    /// "Not enough" and, below it, the picture and name of every resource of the price, in the player's
    /// language. A resource without a name of its own in the tables shows its id.
    static std::string ShortageText(const Price& price) {
        std::string names;
        for (const Balance::KeyValueItem& item : price) {
            if (!names.empty()) {
                names += ", ";
            }
            const std::string_view key =
                Localization::TextKeys::Find(Localization::TextKeys::ResourceShortageNames, item.Id);
            names += "<sprite name=" + item.Id + ">" +
                     (key.empty() ? item.Id : Localization::Localizator::Get(key));
        }
        return Localization::Localizator::Format(Localization::TextKeys::PriceShortage, {names});
    }

    /// Every resource held in full; an empty price is reported and never affordable. A resource named by
    /// several items must cover their sum, so that paying never stops half-way.
    static bool IsAffordable(const ResourcesController& resources, const Price& price) {
        if (price.empty()) {
            Engine::PlatformLog::Error("Price is NOT correct ");
            return false;
        }
        std::map<std::string, double> totals;
        for (const Balance::KeyValueItem& item : price) {
            totals[item.Id] += item.Value;
        }
        for (const auto& [id, amount] : totals) {
            if (!resources.HasEnoughResource(id, amount)) {
                return false;
            }
        }
        return true;
    }

    /// Removes every item; false, with nothing paid, when the price is not affordable. An item whose
    /// removal fails is reported and the others are still removed.
    static bool TryPay(ResourcesController& resources, const Price& price) {
        if (!IsAffordable(resources, price)) {
            Engine::PlatformLog::Error("not enough resources");
            return false;
        }
        for (const Balance::KeyValueItem& item : price) {
            if (!resources.TryAddResource(item.Id, -static_cast<double>(item.Value))) {
                Engine::PlatformLog::Error("RemovePriceResource(): Removing " + item.Id +
                                           " resource problem!");
            }
        }
        return true;
    }
};

} // namespace Game::Economy
