#pragma once

#include "balance/KeyValueItem.h"
#include "economy/ResourcesController.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/platform/PlatformLog.h"

#include <fmt/format.h>
#include <map>
#include <string>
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

    /// "Produce more", a line with the picture and name of every resource of the price, "in camp".
    static std::string ShortageText(const Price& price) {
        std::string text = "Produce more\n";
        for (const Balance::KeyValueItem& item : price) {
            text += "<sprite name=" + item.Id + ">" + item.Id + ",";
        }
        text.pop_back();
        return text + "\nin camp";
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
