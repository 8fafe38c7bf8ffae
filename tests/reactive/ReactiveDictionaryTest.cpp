/*
 * Checks which events a ReactiveDictionary raises, in what order, and which item values it listens
 * to. The items are reactive themselves and held by shared pointer: a change inside a stored item
 * comes out as OnItemChanged followed by OnChanged, and that link must end once the item is
 * replaced, removed or cleared, or the dictionary is destroyed. DictionaryJournal turns events
 * into lines, so a test attaches it after its setup and compares the lines with the expected ones.
 * The remaining tests cover JSON values and the untyped calls, where a wrong type is logged or
 * thrown.
 */
#include "reactive/ReactiveDictionary.h"

#include "reactive/ReactiveValue.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Reactive::ReactiveDictionary;
using Game::Reactive::ReactiveValue;

using Amount = ReactiveValue<double>;
using AmountPtr = std::shared_ptr<Amount>;
using Resources = ReactiveDictionary<std::string, AmountPtr>;

AmountPtr MakeAmount(double value) {
    return std::make_shared<Amount>(value);
}

// Accepts a null pointer, so that the journal can write down an entry without a value.
std::string AmountText(const AmountPtr& amount) {
    return amount ? amount->ToString() : "null";
}

/// Writes every event of a dictionary as one line: "+k=v", "~k=v", "-k=v", "changed:n".
class DictionaryJournal {
public:
    // The listeners capture this and are not removed, so the journal must stay alive and at the
    // same address while the dictionary can raise events.
    explicit DictionaryJournal(Resources& resources) {
        resources.OnItemAdded.AddListener([this](const std::string& key, const AmountPtr& value) {
            lines.push_back("+" + key + "=" + AmountText(value));
        });
        resources.OnItemChanged.AddListener([this](const std::string& key, const AmountPtr& value) {
            lines.push_back("~" + key + "=" + AmountText(value));
        });
        resources.OnItemRemoved.AddListener([this](const std::string& key, const AmountPtr& value) {
            lines.push_back("-" + key + "=" + AmountText(value));
        });
        // The number of entries is taken during the event, which shows that the map was updated
        // before the announcement: adding to one entry gives "changed:2".
        resources.OnChanged().AddListener([this](const std::map<std::string, AmountPtr>& entries) {
            lines.push_back("changed:" + std::to_string(entries.size()));
        });
    }

    std::vector<std::string> lines;
};

// One change made to a dictionary that holds coin=5. The change also receives the stored pointer,
// because several cases depend on that very object and not just on an equal value.
struct DictionaryCase {
    const char* name;
    std::function<void(Resources&, const AmountPtr& coin)> change;
    std::vector<std::string> events;
};

TEST(ReactiveDictionaryTest, EveryChangeUpdatesThenAnnouncesEntriesThenTheDictionary) {
    const DictionaryCase cases[] = {
        {"Add", [](Resources& r, const AmountPtr&) { r.Add("gem", MakeAmount(2)); }, {"+gem=2", "changed:2"}},
        {"Set new key",
         [](Resources& r, const AmountPtr&) { r.Set("gem", MakeAmount(2)); },
         {"+gem=2", "changed:2"}},
        {"Set other value",
         [](Resources& r, const AmountPtr&) { r.Set("coin", MakeAmount(7)); },
         {"~coin=7", "changed:1"}},
        {"Set same value", [](Resources& r, const AmountPtr& coin) { r.Set("coin", coin); }, {}},
        {"Remove",
         [](Resources& r, const AmountPtr&) { EXPECT_TRUE(r.Remove("coin")); },
         {"-coin=5", "changed:0"}},
        {"Remove missing", [](Resources& r, const AmountPtr&) { EXPECT_FALSE(r.Remove("gem")); }, {}},
        {"Remove pair of other value",
         [](Resources& r, const AmountPtr&) {
             // Pairs are compared by pointer. This new amount also holds 5 but is another object,
             // so nothing is removed and no event is raised.
             EXPECT_FALSE(r.Remove({"coin", MakeAmount(5)}));
         },
         {}},
        {"Remove pair",
         [](Resources& r, const AmountPtr& coin) {
             EXPECT_TRUE(r.Remove({"coin", coin}));
         },
         {"-coin=5", "changed:0"}},
        {"Clear", [](Resources& r, const AmountPtr&) { r.Clear(); }, {"-coin=5", "changed:0"}},
        {"Get existing",
         [](Resources& r, const AmountPtr& coin) { EXPECT_EQ(r.Get("coin", true), coin); },
         {}},
        {"Get missing without creation",
         [](Resources& r, const AmountPtr&) { EXPECT_EQ(r.Get("gem", false), nullptr); },
         {}},
        {"Get missing with creation",
         [](Resources& r, const AmountPtr&) {
             // A missing key gets a new value of 0 that is stored and announced like an added one.
             // The second Get must find that same object, and it adds no further event.
             const AmountPtr created = r.Get("gem", true);
             ASSERT_NE(created, nullptr);
             EXPECT_EQ(created->Value(), 0.0);
             EXPECT_EQ(r.Get("gem"), created);
         },
         {"+gem=0", "changed:2"}},
        {"Get with creator",
         [](Resources& r, const AmountPtr&) {
             // The creator's value is stored and announced as well. If a creator returns null, as
             // in the next case, a default value of 0 takes its place, so the caller still gets an
             // object.
             EXPECT_EQ(r.Get("gem", [] { return MakeAmount(3); })->Value(), 3.0);
         },
         {"+gem=3", "changed:2"}},
        {"Get with creator of nothing",
         [](Resources& r, const AmountPtr&) { EXPECT_NE(r.Get("gem", [] { return AmountPtr{}; }), nullptr); },
         {"+gem=0", "changed:2"}},
        {"Value assignment",
         [](Resources& r, const AmountPtr&) {
             // Assignment clears first and then adds the entries one at a time in key order, with
             // an OnChanged after each step. Listeners therefore see sizes 0, 1 and 2 and not one
             // single change.
             r.SetValue({{"gem", MakeAmount(1)}, {"wood", MakeAmount(2)}});
         },
         {"-coin=5", "changed:0", "+gem=1", "changed:1", "+wood=2", "changed:2"}},
        {"Item change",
         [](Resources&, const AmountPtr& coin) { coin->SetValue(6); },
         {"~coin=6", "changed:1"}},
        {"Item change to equal value", [](Resources&, const AmountPtr& coin) { coin->SetValue(5); }, {}},
    };
    for (const DictionaryCase& c : cases) {
        Resources resources;
        const AmountPtr coin = MakeAmount(5);
        // Added before the journal is attached, so "+coin=5" does not appear in the expected
        // lines.
        resources.Add("coin", coin);
        DictionaryJournal journal(resources);
        c.change(resources, coin);
        EXPECT_EQ(journal.lines, c.events) << c.name;
    }
}

TEST(ReactiveDictionaryTest, ClearOfAnEmptyDictionaryRaisesOnlyOnChanged) {
    Resources resources;
    DictionaryJournal journal(resources);
    // There is no entry to announce, but OnChanged is still raised, so a listener cannot take it
    // as proof that something was removed.
    resources.Clear();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"changed:0"}));
}

TEST(ReactiveDictionaryTest, ItemChangeIsHeardAmongTheItemsListenersInAttachOrder) {
    Resources resources;
    const AmountPtr coin = MakeAmount(1);
    std::vector<std::string> heard;
    coin->OnChanged().AddListener([&](double) { heard.push_back("before"); });
    // Add subscribes the dictionary to the coin at this point, between the two listeners. That
    // places "dictionary" between "before" and "after" when the coin changes.
    resources.Add("coin", coin);
    coin->OnChanged().AddListener([&](double) { heard.push_back("after"); });
    resources.OnItemChanged.AddListener(
        [&](const std::string&, const AmountPtr&) { heard.push_back("dictionary"); });

    coin->SetValue(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"before", "dictionary", "after"}));
}

TEST(ReactiveDictionaryTest, AfterReadingFromAFileAnItemChangeIsAnnouncedExactlyOnce) {
    Resources resources;
    // Gives the dictionary plain numbers, from which it builds the reactive items itself. The
    // integer 1 is accepted for a double value.
    resources.SetValueUntyped(nlohmann::json{{"coin", 5.0}, {"star", 1}});
    resources.Reinit();
    // Repeated on purpose: if Reinit subscribed again without dropping the earlier link, the
    // change below would write "~coin=8" twice.
    resources.Reinit();
    DictionaryJournal journal(resources);

    resources.Get("coin")->SetValue(8);

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"~coin=8", "changed:2"}));
    EXPECT_EQ(resources.GetValueUntyped(), (nlohmann::json{{"coin", 8.0}, {"star", 1.0}}));
}

TEST(ReactiveDictionaryTest, EntriesStoredThroughTheIndexerAreTrackedAfterReinit) {
    Resources resources;
    resources.Set("coin", MakeAmount(1));
    // Set has already put the item under watch, as the case of an entry replaced by Set shows
    // further down, so Reinit must again leave one link and not two.
    resources.Reinit();
    DictionaryJournal journal(resources);

    resources.Get("coin")->SetValue(2);

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"~coin=2", "changed:1"}));
}

TEST(ReactiveDictionaryTest, ValuesThatLeftTheDictionaryAreNoLongerHeard) {
    Resources resources;
    const AmountPtr removed = MakeAmount(1);
    const AmountPtr replaced = MakeAmount(2);
    const AmountPtr cleared = MakeAmount(3);
    resources.Add("removed", removed);
    resources.Add("replaced", replaced);
    resources.Remove("removed");
    resources.Set("replaced", MakeAmount(20));
    DictionaryJournal journal(resources);

    // Neither of these two changes may write a line, since both objects have left the dictionary.
    // The 21 set on the replacement is the one change that is heard.
    removed->SetValue(10);
    replaced->SetValue(30);
    resources.Get("replaced")->SetValue(21);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"~replaced=21", "changed:1"}));

    resources.Add("cleared", cleared);
    resources.Clear();
    // Drops the lines written by Add and Clear, so that whatever is left afterwards could come
    // only from the cleared value.
    journal.lines.clear();
    cleared->SetValue(4);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(ReactiveDictionaryTest, ValuesMayOutliveTheDictionaryAndItsRemovalDuringAnItemChange) {
    const AmountPtr coin = MakeAmount(1);
    {
        Resources resources;
        resources.Add("coin", coin);
        // The entry is removed from inside its own change event, so the dictionary unsubscribes
        // from the coin while the coin is still going through its listeners.
        resources.OnItemChanged.AddListener(
            [&](const std::string& key, const AmountPtr&) { resources.Remove(key); });
        coin->SetValue(2);
        EXPECT_FALSE(resources.ContainsKey("coin"));
        // Stored again so that the dictionary is destroyed with a live item inside, which covers
        // the unsubscribing at destruction.
        resources.Add("coin", coin);
    }
    coin->SetValue(3);
    // A count of 0 shows that the dictionary took its listener with it. One left behind would have
    // been called by the change above, after its dictionary was gone.
    EXPECT_EQ(coin->OnChanged().ListenerCount(), 0u);
}

TEST(ReactiveDictionaryTest, DuplicateAddThrowsAndChangesNothing) {
    Resources resources;
    const AmountPtr coin = MakeAmount(1);
    resources.Add("coin", coin);
    DictionaryJournal journal(resources);

    // The key is checked before anything is stored or announced: the old object stays in place and
    // the journal stays empty.
    EXPECT_THROW(resources.Add("coin", MakeAmount(2)), std::invalid_argument);

    EXPECT_EQ(resources.Get("coin"), coin);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(ReactiveDictionaryTest, ChangeCallbackIsMadeOnceAndHandedOutOnceMoreOnItsLastUsage) {
    Resources resources;
    // The flag marks the last usage. With false the callback is remembered for the key, with true
    // the same one is returned and then forgotten, so a third call makes a new one. The key needs
    // no entry for this, as the dictionary here is empty.
    const auto first = resources.GetChangeCallback("coin", false);
    const auto last = resources.GetChangeCallback("coin", true);
    const auto fresh = resources.GetChangeCallback("coin", false);

    EXPECT_EQ(first, last);
    EXPECT_NE(fresh, last) << "forgotten after its last usage";
}

TEST(ReactiveDictionaryTest, ReadingHelpers) {
    const AmountPtr coin = MakeAmount(1);
    const AmountPtr gem = MakeAmount(2);
    Resources resources(std::map<std::string, AmountPtr>{{"gem", gem}, {"coin", coin}});

    EXPECT_EQ(resources.Count(), 2);
    // Keys and values come in key order, not in the order given: gem is listed first above but
    // coin is returned first.
    EXPECT_EQ(resources.Keys(), (std::vector<std::string>{"coin", "gem"}));
    EXPECT_EQ(resources.Values(), (std::vector<AmountPtr>{coin, gem}));
    EXPECT_EQ(resources["missing"], nullptr);
    AmountPtr found;
    EXPECT_TRUE(resources.TryGetValue("gem", found));
    EXPECT_EQ(found, gem);
    EXPECT_FALSE(resources.TryGetValue("wood", found));
    EXPECT_TRUE(resources.Contains({"coin", coin}));
    // Both halves of the pair must match. The key exists and gem is a stored value, but it is not
    // the one under "coin".
    EXPECT_FALSE(resources.Contains({"coin", gem}));

    int changes = 0;
    resources.OnItemChanged.AddListener([&](const std::string&, const AmountPtr&) { ++changes; });
    gem->SetValue(5);
    EXPECT_EQ(changes, 1) << "values given at construction are tracked";
}

TEST(ReactiveDictionaryTest, UntypedFormsRefuseOtherTypesWithTheirMessages) {
    ReactiveDictionary<int, std::shared_ptr<ReactiveValue<int>>> levels;
    levels.Add(4, std::make_shared<ReactiveValue<int>>(1));
    int changes = 0;
    // Attached after the first Add, so the count stays at 0 if the refused calls below really
    // change nothing.
    levels.OnChanged().AddListener([&](const auto&) { ++changes; });
    TestSupport::LogCapture log;

    // A key or value of another type is refused and not converted: the text "4" is no int key, and
    // 1.5 is not cut down to 1. The entry under 4 keeps its value.
    levels.SetUntyped("4", 2);
    levels.SetUntyped(4, "two");
    levels.AddUntyped(5, 1.5);
    EXPECT_FALSE(levels.RemoveUntyped("4"));
    EXPECT_FALSE(levels.ContainsUntyped("4"));
    // A bool would convert to the int 1 in plain C++, but here it counts as another type and gives
    // null.
    EXPECT_EQ(levels.GetUntyped(true), nullptr);

    const std::string name =
        "ReactiveDictionary<Int32, " + Game::Reactive::ReactiveTypeName<ReactiveValue<int>>() + ">";
    // The two sets, the add and the removal log one error each. ContainsUntyped and GetUntyped
    // just answer, without a message.
    EXPECT_EQ(log.entries.size(), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Setting 2 to " + name + "[4]"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Setting two to " + name + "[4]"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Adding 5+1.5 to " + name + ")"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Removing 4 from " + name));
    EXPECT_EQ(levels.Get(4)->Value(), 1);
    EXPECT_EQ(changes, 0);

    levels.AddUntyped(5, 3);
    EXPECT_TRUE(levels.ContainsUntyped(5));
    EXPECT_EQ(levels.GetUntyped(5)->Value(), 3);
    EXPECT_TRUE(levels.RemoveUntyped(5));
}

TEST(ReactiveDictionaryTest, UntypedValueReadsIntegerKeysAndRefusesBadOnesWhole) {
    ReactiveDictionary<int, std::shared_ptr<ReactiveValue<int>>> levels;
    levels.SetValueUntyped(nlohmann::json{{"4", 2}, {"-1", 0}});
    // The key texts are turned into numbers and sorted as such, so -1 comes before 4.
    EXPECT_EQ(levels.Keys(), (std::vector<int>{-1, 4}));

    // The entry "5" is good by itself, yet it must not get in when "x" fails. All entries have to
    // be converted before the old content is touched, and the last check finds just -1 and 4.
    EXPECT_THROW(levels.SetValueUntyped(nlohmann::json{{"5", 1}, {"x", 1}}), std::invalid_argument);
    EXPECT_THROW(levels.SetValueUntyped(nlohmann::json{{"5", "one"}}), std::invalid_argument);
    // The value must be a JSON object. Even an empty array is refused and does not count as an
    // empty dictionary.
    EXPECT_THROW(levels.SetValueUntyped(nlohmann::json::array()), std::invalid_argument);
    EXPECT_EQ(levels.GetValueUntyped(), (nlohmann::json{{"-1", 0}, {"4", 2}}));
}

} // namespace
