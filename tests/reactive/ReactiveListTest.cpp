/*
 * Pins down how a reactive list changes, what it announces and in which order. A table runs one
 * operation per row on a fresh list with a journal attached and compares the exact event lines.
 * Further tests cover searches, index checks, the untyped JSON forms and a listener that changes
 * the list while it is being notified.
 */
#include "reactive/ReactiveList.h"

#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Reactive::ReactiveList;

/// Writes every event of a list as one line: "+x", "+x@i", "-x", "-x@i", "changed:a,b".
class ListJournal {
public:
    // The listeners capture this, so the journal must stay at its address and outlive every later
    // change of the list.
    explicit ListJournal(ReactiveList<std::string>& list) {
        list.OnItemAdded.AddListener([this](const std::string& item) { lines.push_back("+" + item); });
        list.OnItemAddedAt.AddListener([this](int index, const std::string& item) {
            lines.push_back("+" + item + "@" + std::to_string(index));
        });
        list.OnItemRemoved.AddListener([this](const std::string& item) { lines.push_back("-" + item); });
        list.OnItemRemovedAt.AddListener([this](int index, const std::string& item) {
            lines.push_back("-" + item + "@" + std::to_string(index));
        });
        // The list event carries the complete contents, so its line also proves that the items
        // were already updated when it was raised. An empty list gives "changed:" with nothing
        // after it.
        list.OnChanged().AddListener([this](const std::vector<std::string>& items) {
            std::string text = "changed:";
            for (std::size_t i = 0; i < items.size(); ++i) {
                text += (i > 0 ? "," : "") + items[i];
            }
            lines.push_back(text);
        });
    }

    std::vector<std::string> lines;
};

// One row of the table. An empty events vector demands silence, not merely the absence of a list
// event.
struct ListCase {
    const char* name;
    std::vector<std::string> initial;
    std::function<void(ReactiveList<std::string>&)> change;
    std::vector<std::string> events;
};

TEST(ReactiveListTest, EveryChangeUpdatesThenAnnouncesItemsThenTheList) {
    using L = ReactiveList<std::string>;
    // Each item event comes as a pair, first without and then with the index, and the list event
    // closes the operation once. Set and Sort raise only the list event, while AddRange and Clear
    // raise it even when there is nothing to add or remove. Clear reports the positions held
    // before it started: b is "-b@1", not "-b@0". The range sort takes a start and a count, so 1
    // and 2 reorder only c and b in d,c,b,a.
    const ListCase cases[] = {
        {"Add", {"a"}, [](L& l) { l.Add("b"); }, {"+b", "+b@1", "changed:a,b"}},
        {"AddRange",
         {"a"},
         [](L& l) {
             l.AddRange({"b", "c"});
         },
         {"+b", "+b@1", "+c", "+c@2", "changed:a,b,c"}},
        {"AddRange empty", {"a"}, [](L& l) { l.AddRange({}); }, {"changed:a"}},
        {"Insert", {"a", "c"}, [](L& l) { l.Insert(1, "b"); }, {"+b", "+b@1", "changed:a,b,c"}},
        {"Remove", {"a", "b", "b"}, [](L& l) { EXPECT_TRUE(l.Remove("b")); }, {"-b", "-b@1", "changed:a,b"}},
        {"Remove missing", {"a"}, [](L& l) { EXPECT_FALSE(l.Remove("z")); }, {}},
        {"RemoveAt", {"a", "b"}, [](L& l) { l.RemoveAt(0); }, {"-a", "-a@0", "changed:b"}},
        {"Clear", {"a", "b"}, [](L& l) { l.Clear(); }, {"-a", "-a@0", "-b", "-b@1", "changed:"}},
        {"Clear empty", {}, [](L& l) { l.Clear(); }, {"changed:"}},
        {"Set", {"a", "b"}, [](L& l) { l.Set(1, "x"); }, {"changed:a,x"}},
        {"Sort", {"c", "a", "b"}, [](L& l) { l.Sort(); }, {"changed:a,b,c"}},
        {"Sort comparison",
         {"a", "c", "b"},
         [](L& l) { l.Sort([](const std::string& x, const std::string& y) { return y.compare(x); }); },
         {"changed:c,b,a"}},
        {"Sort range",
         {"d", "c", "b", "a"},
         [](L& l) { l.Sort(1, 2, [](const std::string& x, const std::string& y) { return x.compare(y); }); },
         {"changed:d,b,c,a"}},
        {"Value assignment",
         {"a", "b"},
         [](L& l) {
             // The new items are announced as additions, but the replaced a and b get no removal
             // lines.
             l.SetValue({"x", "y"});
         },
         {"+x", "+x@0", "+y", "+y@1", "changed:x,y"}},
        {"Searches",
         {"a", "b"},
         [](L& l) {
             (void)l.IndexOf("b");
             (void)l.Find([](const std::string&) { return true; });
             // Neither searching nor trimming touches the contents, so not even the list event may
             // appear.
             l.TrimExcess();
         },
         {}},
    };
    for (const ListCase& c : cases) {
        ReactiveList<std::string> list(c.initial);
        // Attached after the list is filled, so the initial items leave no lines.
        ListJournal journal(list);
        c.change(list);
        EXPECT_EQ(journal.lines, c.events) << c.name;
    }
}

TEST(ReactiveListTest, SearchesFollowTheListOrder) {
    const ReactiveList<int> list{5, 1, 5, 3};
    const auto isFive = [](int v) { return v == 5; };

    EXPECT_EQ(list.IndexOf(5), 0);
    // The second argument is the start index: the 5 at index 0 is skipped and the one at index 2
    // is found.
    EXPECT_EQ(list.IndexOf(5, 1), 2);
    EXPECT_EQ(list.LastIndexOf(5), 2);
    EXPECT_EQ(list.FindIndex(isFive), 0);
    EXPECT_EQ(list.FindLastIndex(isFive), 2);
    // Find returns the item itself and not its index, as an optional that is empty when nothing
    // matches. In 5, 1, 5, 3 the first item below 5 is 1 and the last is 3.
    EXPECT_EQ(list.Find([](int v) { return v < 5; }), 1);
    EXPECT_EQ(list.FindLast([](int v) { return v < 5; }), 3);
    EXPECT_EQ(list.Find([](int v) { return v > 9; }), std::nullopt);
    EXPECT_FALSE(list.Contains(7));

    std::vector<int> copy(6, 0);
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 5, 1, 5, 3, 0}));
    // Four items starting at slot 3 need seven slots, and the target has only six. The target must
    // already be large enough, since copying does not grow it.
    EXPECT_THROW(list.CopyTo(copy, 3), std::out_of_range);
}

TEST(ReactiveListTest, BinarySearchGivesTheIndexOrTheComplementOfTheInsertionPoint) {
    const ReactiveList<int> list{1, 3, 5, 7};
    EXPECT_EQ(list.BinarySearch(5), 2);
    // 4 would go before the 5 at index 2. The complement ~2 is -3, so a miss is always negative,
    // and applying ~ again gives back the insertion point.
    EXPECT_EQ(list.BinarySearch(4), ~2);
    EXPECT_EQ(list.BinarySearch(9), ~4);
    // Start 0 and count 2 limit the search to 1 and 3. The 5 at index 2 lies outside, so the
    // result is the insertion point at the end of that range.
    EXPECT_EQ(list.BinarySearch(0, 2, 5, [](int a, int b) { return a - b; }), ~2);
}

TEST(ReactiveListTest, BadIndicesThrowAndChangeNothing) {
    ReactiveList<int> list{1, 2};
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.Insert(3, 9), std::out_of_range);
    EXPECT_THROW(list.Set(-1, 9), std::out_of_range);
    // Start 1 is valid, but a count of 5 runs past the two items. The range must be checked before
    // sorting begins, as the contents are compared afterwards.
    EXPECT_THROW(list.Sort(1, 5, [](int a, int b) { return a - b; }), std::out_of_range);
    EXPECT_EQ(list.Value(), (std::vector<int>{1, 2}));
}

TEST(ReactiveListTest, UntypedFormsRefuseOtherTypesWithTheirMessages) {
    ReactiveList<int> list{1, 2};
    int changes = 0;
    list.OnChanged().AddListener([&](const std::vector<int>&) { ++changes; });
    TestSupport::LogCapture log;

    EXPECT_EQ(list.AddUntyped("x"), -1);
    // A JSON boolean is refused for an int list, although C++ itself would convert true to 1.
    list.InsertUntyped(0, true);
    list.SetUntyped(1, 2.5);
    EXPECT_FALSE(list.RemoveUntyped("1"));
    EXPECT_EQ(list.IndexOfUntyped("1"), -1);
    EXPECT_FALSE(list.ContainsUntyped(nullptr));

    // The four entries come from add, insert, set and remove. Looking for a value of another type
    // simply finds nothing, so it is not reported as an error.
    EXPECT_EQ(log.entries.size(), 4u) << "searches log nothing";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Adding x to ReactiveList<Int32>"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Inserting true to ReactiveList<Int32>[0]"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Setting 2.5 to ReactiveList<Int32>[1]"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Removing 1 from ReactiveList<Int32>"));
    EXPECT_EQ(list.Value(), (std::vector<int>{1, 2}));
    EXPECT_EQ(changes, 0);
}

TEST(ReactiveListTest, UntypedFormsAcceptTheirType) {
    ReactiveList<int> list{1};
    // Returns the index of the new item. The list then goes from {1, 4} to {0, 1, 4} and {0, 1,
    // 5}.
    EXPECT_EQ(list.AddUntyped(4), 1);
    list.InsertUntyped(0, 0);
    list.SetUntyped(2, 5);
    // The argument is a value, not an index: it removes the 1 and leaves {0, 5}.
    EXPECT_TRUE(list.RemoveUntyped(1));
    EXPECT_EQ(list.IndexOfUntyped(5), 1);
    EXPECT_EQ(list.Value(), (std::vector<int>{0, 5}));
}

TEST(ReactiveListTest, UntypedValueIsTheArrayAndReadingItRaisesNothing) {
    ReactiveList<std::string> list{"a"};
    ListJournal journal(list);

    // Unlike SetValue, the untyped write replaces the items without raising any event.
    list.SetValueUntyped(nlohmann::json::array({"x", "y"}));
    EXPECT_EQ(list.GetValueUntyped(), nlohmann::json::array({"x", "y"}));
    // One unsuitable element rejects the whole array. The valid "z" before it must not be stored
    // either, so x and y remain.
    EXPECT_THROW(list.SetValueUntyped(nlohmann::json::array({"z", 1})), std::invalid_argument);
    EXPECT_THROW(list.SetValueUntyped(nlohmann::json::object()), std::invalid_argument);

    EXPECT_EQ(list.Value(), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(journal.lines.empty());
}

TEST(ReactiveListTest, ListenerThatChangesTheListDuringAnAddSeesConsistentItems) {
    ReactiveList<int> list;
    std::vector<std::string> heard;
    // AddRange stores both 1 and 3 before it announces them, so the nested Add puts 2 at index 2.
    // Its event arrives inside the one for 1, hence 2:2 is heard before 1:3. The test for item 1
    // keeps the nested event from adding again without end.
    list.OnItemAddedAt.AddListener([&](int index, int item) {
        heard.push_back(std::to_string(index) + ":" + std::to_string(item));
        if (item == 1) {
            list.Add(2);
        }
    });

    list.AddRange({1, 3});

    EXPECT_EQ(heard, (std::vector<std::string>{"0:1", "2:2", "1:3"}));
    EXPECT_EQ(list.Value(), (std::vector<int>{1, 3, 2}));
}

} // namespace
