// The resource-list text form of every price and reward cell ("coin=10, star"). Properties: nothing crashes
// or is undefined; a list of plain ids with finite amounts reads back from its own text form unchanged.

#include "FuzzSupport.h"
#include "balance/KeyValueItem.h"

#include <cctype>
#include <cmath>

namespace {

bool Plain(const Game::Balance::KeyValueItem& item) {
    if (item.Id.empty() || !std::isfinite(item.Value)) {
        return false;
    }
    for (const char c : item.Id) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::vector<Game::Balance::KeyValueItem> items;
    Game::Balance::KeyValueItem::TryParse(Fuzz::Bytes(data, size), items);
    if (items.empty() || !std::all_of(items.begin(), items.end(), Plain)) {
        return 0;
    }
    const std::string text = Game::Balance::KeyValueItem::ToString(items);
    std::vector<Game::Balance::KeyValueItem> again;
    Game::Balance::KeyValueItem::TryParse(text, again);
    if (again.size() != items.size()) {
        Fuzz::Finding("'" + text + "' reads back as another number of items");
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (again[i].Id != items[i].Id || again[i].Value != items[i].Value) {
            Fuzz::Finding("'" + text + "' reads back as " + again[i].ToString());
        }
    }
    return 0;
}
