/*
 * Checks the text form of resource lists such as 'coin=10, star', both parsing it into items and
 * writing an item back, and how two items compare.
 */
#include "balance/KeyValueItem.h"

#include <gtest/gtest.h>

namespace {

using Game::Balance::KeyValueItem;

struct ListCase {
    const char* text;
    bool ok;
    std::vector<std::pair<std::string, float>> items;
};

TEST(KeyValueItemTest, ParsesTheTextFormOfResourceLists) {
    // Commas split items, so 'coin=1,5' gives coin with 1 and an item named 5 with 1, the value of
    // an entry that has no number. A second word that is no number stays in the name and the value
    // is 0: 'coin=x' becomes 'coin x'.
    const ListCase cases[] = {
        {"coin=10, star", true, {{"coin", 10}, {"star", 1}}},
        {"coin 10", true, {{"coin", 10}}},
        {"coin = 10", true, {{"coin", 10}}},
        {"coin=1.5,gem=2", true, {{"coin", 1.5f}, {"gem", 2}}},
        {"coin=1,5", true, {{"coin", 1}, {"5", 1}}},
        {"big coin", true, {{"big coin", 0}}},
        {"coin=x", true, {{"coin x", 0}}},
        {"coin=3, coin=4", true, {{"coin", 3}, {"coin", 4}}},
        {",,", true, {}},
        {"", false, {}},
        {"   ", false, {}},
    };
    for (const ListCase& c : cases) {
        // The stale item must be gone even when parsing returns false: the output is replaced, not
        // appended to.
        std::vector<KeyValueItem> items{KeyValueItem{"stale", 9}};
        EXPECT_EQ(KeyValueItem::TryParse(c.text, items), c.ok) << "'" << c.text << "'";
        ASSERT_EQ(items.size(), c.items.size()) << "'" << c.text << "'";
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].Id, c.items[i].first) << "'" << c.text << "'";
            EXPECT_FLOAT_EQ(items[i].Value, c.items[i].second) << "'" << c.text << "'";
        }
    }
}

TEST(KeyValueItemTest, TextFormAndComparison) {
    const KeyValueItem coin{"coin", 10};
    EXPECT_EQ(coin.ToString(), "coin=10");
    EXPECT_EQ((KeyValueItem{"gem", 1.5f}).ToString(), "gem=1.5");
    EXPECT_TRUE(coin.IsSame(coin.Clone()));
    EXPECT_FALSE(coin.IsSame(KeyValueItem{"coin", 10.001f}));
    EXPECT_FALSE(coin.IsSame(KeyValueItem{"Coin", 10}));
    EXPECT_FLOAT_EQ(KeyValueItem{}.Value, 1.0f);
}

} // namespace
