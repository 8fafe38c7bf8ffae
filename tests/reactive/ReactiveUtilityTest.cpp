/*
 * Tests hooking one reaction to all reactive members of a record, and records that raise their own
 * change event when a member changes. Records expose their members through VisitMembers, which
 * passes each name and member to a visitor. Repeated hooking must not multiply the reaction, so
 * counters and recorded pointers check for exactly one call per change.
 */
#include "reactive/ReactiveUtility.h"

#include "reactive/ReactiveBase.h"
#include "reactive/ReactiveDictionary.h"
#include "reactive/ReactiveList.h"
#include "reactive/ReactiveValue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Game::Reactive;

static_assert(std::is_same_v<ReactiveValueTypeOf<ReactiveValue<int>>, int>);
static_assert(std::is_same_v<ReactiveValueTypeOf<ReactiveList<int>>, std::vector<int>>);
// Plain types have no reactive value type, which sets them apart from the reactive members of a
// record.
static_assert(!GetReactiveValueType<int>::has_value);
static_assert(!GetReactiveValueType<std::string>::has_value);

/// Stands in for a persisted record: hooks its dirty marking once when built and, like a record read
/// from a file, removes and adds it again on every reload.
class DirtyRecord {
public:
    // The members are initialized before the constructor body runs, so shared already points to a
    // value when it is hooked.
    DirtyRecord() { Listen(true); }

    // Removing first keeps one hook per member. Adding alone would leave four after the
    // constructor and three reloads, and one change would count four times.
    void Reload() {
        Listen(false);
        Listen(true);
    }

    void MarkDirty() { ++dirtyCount; }

    // Offers the visitor a value, a list, a filled pointer, a null pointer and a plain int, so
    // hooking has to cope with all of these kinds.
    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("coins", coins);
        visit("names", names);
        visit("shared", shared);
        visit("missing", missing);
        visit("plain", plain);
    }

    ReactiveValue<int> coins;
    ReactiveList<std::string> names;
    std::shared_ptr<ReactiveValue<double>> shared = std::make_shared<ReactiveValue<double>>();
    std::shared_ptr<ReactiveValue<double>> missing;
    int plain = 0;
    int dirtyCount = 0;

private:
    void Listen(bool listen) {
        // Builds a new Action on every call. Removal still works because an Action with the same
        // target and method matches the earlier one.
        ReactiveUtility::ListenAllReactiveFields(*this, Engine::Action(this, &DirtyRecord::MarkDirty),
                                                 listen);
    }
};

TEST(ReactiveUtilityTest, RecordIsMarkedDirtyOncePerChangeAfterRepeatedReloads) {
    DirtyRecord record;
    for (int i = 0; i < 3; ++i) {
        record.Reload();
    }

    record.coins = 5;
    EXPECT_EQ(record.dirtyCount, 1);
    record.names.Add("a");
    EXPECT_EQ(record.dirtyCount, 2);
    record.shared->SetValue(2.5);
    EXPECT_EQ(record.dirtyCount, 3);
    record.coins = 5;
    EXPECT_EQ(record.dirtyCount, 3) << "no change, no mark";
}

TEST(ReactiveUtilityTest, RemovingTheReactionUnhooksEveryMember) {
    DirtyRecord record;
    ReactiveUtility::ListenAllReactiveFields(record, Engine::Action(&record, &DirtyRecord::MarkDirty), false);

    record.coins = 1;
    record.names.Add("b");
    record.shared->SetValue(1.0);

    EXPECT_EQ(record.dirtyCount, 0);
}

class Unit final : public ReactiveBase<Unit> {
public:
    // Wrapping is started here and not in the base constructor, because level and kind do not
    // exist until the base is complete.
    Unit() { WrapReactiveMembers(); }

    void Rewrap() { WrapReactiveMembers(); }

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("level", level);
        visit("kind", kind);
    }

    ReactiveValue<int> level;
    ReactiveValue<std::string> kind;
};

TEST(ReactiveBaseTest, MemberChangeRaisesTheRecordsOwnEventWithTheRecord) {
    Unit unit;
    unit.Rewrap();
    std::vector<const Unit*> heard;
    // Keeps addresses, so the comparison shows that listeners receive the record itself and not a
    // copy.
    unit.OnChanged().AddListener([&](const Unit& changed) { heard.push_back(&changed); });

    unit.level = 2;
    unit.kind = "archer";
    // The level is already 2, so this adds no third entry.
    unit.level = 2;

    EXPECT_EQ(heard, (std::vector<const Unit*>{&unit, &unit})) << "once per change, though wrapped twice";
    EXPECT_EQ(&unit.Value(), &unit);
}

TEST(ReactiveBaseTest, ListOfRecordsReportsItemsByIdentity) {
    ReactiveList<std::shared_ptr<Unit>> units;
    auto first = std::make_shared<Unit>();
    auto second = std::make_shared<Unit>();
    units.Add(first);
    units.Add(second);

    EXPECT_EQ(units.IndexOf(second), 1);
    // A new Unit with the same contents is not found, since shared pointers compare by address.
    EXPECT_FALSE(units.Remove(std::make_shared<Unit>()));
    EXPECT_TRUE(units.Remove(first));
    EXPECT_EQ(units.Count(), 1);
}

TEST(ReactiveUtilityTest, UntypedListenersReceiveJsonArguments) {
    Engine::Event<int> single;
    Engine::Event<std::string, double> pair;
    std::vector<nlohmann::json> heard;

    // A lambda cannot be matched again later, so the token is the only handle for removing it.
    const Engine::ListenerToken token =
        ReactiveUtility::AddListener(single, [&](const nlohmann::json& value) { heard.push_back(value); });
    // An event with two arguments passes two separate JSON values. They are packed into one array
    // here just to fit the shared record.
    ReactiveUtility::AddListener(pair, [&](const nlohmann::json& key, const nlohmann::json& value) {
        heard.push_back(nlohmann::json::array({key, value}));
    });
    single.Invoke(3);
    pair.Invoke("coin", 1.5);
    EXPECT_TRUE(ReactiveUtility::RemoveListener(single, token));
    single.Invoke(4);

    EXPECT_EQ(heard, (std::vector<nlohmann::json>{3, nlohmann::json::array({"coin", 1.5})}));
}

} // namespace
