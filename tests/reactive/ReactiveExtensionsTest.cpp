/*
 * Exercises the helpers that subscribe to reactive values and those that add listeners to engine
 * events. Calls are recorded in locals and the whole record is compared, so a missing, extra or
 * misplaced call fails. Unsubscribing works either with the same target and method or with the
 * token that a lambda subscription returned.
 */
#include "reactive/ReactiveExtensions.h"

#include "reactive/ExtensionsEvent.h"
#include "reactive/ReactiveValue.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Game::Reactive::ExtensionsEvent;
using Game::Reactive::ReactiveExtensions;
using Game::Reactive::ReactiveValue;

struct View {
    std::vector<int> drawn;
    void Draw(int value) { drawn.push_back(value); }
};

TEST(ReactiveExtensionsTest, SubscribeAndCallDrawsTheCurrentValueAtOnceAndLaterOnes) {
    ReactiveValue<int> coins(10);
    View view;

    ReactiveExtensions::SubscribeAndCall(coins, &view, &View::Draw);
    EXPECT_EQ(view.drawn, (std::vector<int>{10})) << "called even though nobody assigned";

    coins = 12;
    // Target and method identify the subscription, so no token is needed. The 15 assigned
    // afterwards must not arrive, which leaves 10 from the initial call and 12 from the
    // assignment.
    EXPECT_TRUE(ReactiveExtensions::Unsubscribe(coins, &view, &View::Draw));
    coins = 15;

    EXPECT_EQ(view.drawn, (std::vector<int>{10, 12}));
}

TEST(ReactiveExtensionsTest, LambdaSubscriptionsAreRemovedByToken) {
    ReactiveValue<int> coins;
    std::vector<int> heard;
    // Plain Subscribe makes no initial call: the record ends as {1}, without an entry for the
    // starting value.
    const Engine::ListenerToken token =
        ReactiveExtensions::Subscribe(coins, [&](int value) { heard.push_back(value); });

    coins = 1;
    EXPECT_TRUE(ReactiveExtensions::Unsubscribe(coins, token));
    coins = 2;

    EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST(ExtensionsEventTest, AddListenerFeedsTheInitialValuesInOrder) {
    Engine::Event<int> single;
    Engine::Event<std::string, int> pairs;
    Engine::Event<int, int, int> triples;
    std::vector<std::string> journal;
    auto note = [&](const std::string& text) { journal.push_back(text); };

    ExtensionsEvent::AddListener(
        &single, [&](int v) { note("v" + std::to_string(v)); }, 1);
    ExtensionsEvent::AddListener(
        &single, [&](int v) { note("s" + std::to_string(v)); }, std::vector<int>{2, 3});
    // A std::map iterates in key order, so a1 is journaled before b2 although b is written first.
    ExtensionsEvent::AddListener(
        &pairs, [&](const std::string& k, int v) { note(k + std::to_string(v)); },
        std::map<std::string, int>{{"b", 2}, {"a", 1}});
    // Each tuple is unpacked into the three arguments: 1 + 2 + 3 gives the single entry "6".
    ExtensionsEvent::AddListener(
        &triples, [&](int a, int b, int c) { note(std::to_string(a + b + c)); },
        std::vector<std::tuple<int, int, int>>{{1, 2, 3}});
    EXPECT_EQ(journal, (std::vector<std::string>{"v1", "s2", "s3", "a1", "b2", "6"}));

    journal.clear();
    single.Invoke(9);
    EXPECT_EQ(journal, (std::vector<std::string>{"v9", "s9"})) << "both listeners were added";
}

TEST(ExtensionsEventTest, AbsentEventStillCallsAndAbsentListenerAddsNothing) {
    std::vector<int> heard;
    // The int is spelled out because a bare nullptr carries no event type to deduce it from.
    ExtensionsEvent::AddListener<int>(
        nullptr, [&](int v) { heard.push_back(v); }, 4);
    EXPECT_EQ(heard, (std::vector<int>{4}));

    Engine::Event<int> event;
    // An empty listener is not stored, so the count stays at 0.
    ExtensionsEvent::AddListener(&event, Engine::Listener<int>{}, 5);
    EXPECT_EQ(event.ListenerCount(), 0u);

    Engine::Event<double, double, double> point;
    double sum = 0;
    ExtensionsEvent::AddListener(
        &point, [&](double x, double y, double z) { sum = x + y + z; }, 1, 2, 3);
    EXPECT_EQ(sum, 6.0) << "initial values convert to the event's types";
}

TEST(ExtensionsEventTest, BaseListenersAreAddedAndRemovedByTargetAndMethod) {
    struct Tracker {
        int calls = 0;
        void OnAny() { ++calls; }
    } tracker;
    Engine::Event<int, int> event;

    // The action takes no arguments although the event carries two ints. Removal builds a second
    // Action, so the match rests on equal target and method, not on the same object.
    ExtensionsEvent::AddBaseListener(&event, Engine::Action(&tracker, &Tracker::OnAny));
    event.Invoke(1, 2);
    EXPECT_TRUE(ExtensionsEvent::RemoveBaseListener(&event, Engine::Action(&tracker, &Tracker::OnAny)));
    event.Invoke(3, 4);
    EXPECT_FALSE(ExtensionsEvent::RemoveBaseListener(nullptr, Engine::Action(&tracker, &Tracker::OnAny)));

    EXPECT_EQ(tracker.calls, 1);
}

} // namespace
