/*
 * Checks the order, removal and lifetime rules of Event. Typed listeners receive the arguments of
 * a raise and base listeners receive none, yet both kinds share one calling order. Most tests let
 * listeners write into the fixture's journal and compare it whole, so a missing, extra or
 * misplaced call fails. The rule behind the harder cases is that a raise works on the listeners
 * present when it started, whatever they do to the event meanwhile.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Event;
using Engine::EventBase;
using Engine::ListenerToken;

/// A listener object that writes what it heard into a shared journal.
struct Recorder {
    // Not owned: it points at the fixture's journal, which outlives the events because those are
    // locals of the test bodies.
    std::vector<std::string>* journal;
    std::string name;

    void OnValue(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void OnAny() { journal->push_back(name + ":base"); }
    // The extra word in the entry tells this method from OnValue, and its const form checks that
    // such methods can be added as well.
    void OnConst(int value) const { journal->push_back(name + ":const" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    // Two recorders with the same methods, so that a test can tell a match on the target from a
    // match on the method.
    Recorder first{&journal, "a"};
    Recorder second{&journal, "b"};
};

TEST_F(EventTest, CallsTypedAndBaseListenersInTheOrderAdded) {
    Event<int> event;
    event.AddListener(&first, &Recorder::OnValue);
    event.AddBaseListener(&second, &Recorder::OnAny);
    event.AddListener([this](int value) { journal.push_back("lambda:" + std::to_string(value)); });
    event.AddListener(&second, &Recorder::OnConst);

    event.Invoke(7);

    EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "b:base", "lambda:7", "b:const7"}));
}

TEST_F(EventTest, RemovesByTargetAndMethodWithoutTheOriginalListenerObject) {
    Event<int> event;
    event.AddListener(&first, &Recorder::OnValue);
    event.AddListener(&second, &Recorder::OnValue);
    event.AddBaseListener(&first, &Recorder::OnAny);

    // Target and method together name the listener, so no token has to be kept for it.
    EXPECT_TRUE(event.RemoveListener(&first, &Recorder::OnValue));
    EXPECT_FALSE(event.RemoveListener(&first, &Recorder::OnValue)) << "already gone";
    EXPECT_FALSE(event.RemoveListener(&first, &Recorder::OnConst)) << "other method of the same target";
    EXPECT_FALSE(event.RemoveBaseListener(&second, &Recorder::OnAny)) << "other target";
    event.Invoke(1);

    // The base listener on the same target is still there: removing a typed listener must not
    // touch it.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:1", "a:base"}));
}

TEST_F(EventTest, RemovesFreeListenersByTokenOnly) {
    Event<int> event;
    Event<int> other;
    const ListenerToken kept = event.AddListener([this](int) { journal.push_back("kept"); });
    const ListenerToken dropped = event.AddListener([this](int) { journal.push_back("dropped"); });
    const ListenerToken base = event.AddBaseListener([this] { journal.push_back("base"); });

    EXPECT_NE(kept, dropped);
    EXPECT_FALSE(other.RemoveListener(dropped)) << "a token names a listener of one event";
    EXPECT_FALSE(event.RemoveListener(base)) << "a base token is removed as a base listener";
    EXPECT_TRUE(event.RemoveListener(dropped));
    // This succeeds only if the refused attempt with RemoveListener left the base listener in
    // place.
    EXPECT_TRUE(event.RemoveBaseListener(base));
    // A default token names no listener, so it must be refused while "kept" is still there.
    EXPECT_FALSE(event.RemoveListener(ListenerToken{}));
    event.Invoke(3);

    EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

TEST_F(EventTest, SameTargetAndMethodAddedTwiceIsCalledTwiceAndRemovedTogether) {
    Event<int> event;
    event.AddListener(&first, &Recorder::OnValue);
    event.AddListener(&first, &Recorder::OnValue);
    event.Invoke(1);
    // One call takes out both entries, so the second raise reaches nobody and the journal keeps
    // its two entries.
    EXPECT_TRUE(event.RemoveListener(&first, &Recorder::OnValue));
    event.Invoke(2);

    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:1"}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<int> event;
    // The first raise starts with the remover and b, so b still hears 1 and the newly added a does
    // not. The second starts with the remover and a. The remover then adds a once more, but that
    // entry would only hear a third raise, so "a:2" appears once.
    event.AddListener([&](int value) {
        journal.push_back("remover:" + std::to_string(value));
        event.RemoveListener(&second, &Recorder::OnValue);
        event.AddListener(&first, &Recorder::OnValue);
    });
    event.AddListener(&second, &Recorder::OnValue);

    event.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover:1", "b:1"}))
        << "removed one still heard this raise";

    journal.clear();
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover:2", "a:2"}));
}

TEST_F(EventTest, NestedRaiseSeesTheListenersOfItsOwnStart) {
    Event<int> event;
    event.AddListener([&](int value) {
        journal.push_back("outer:" + std::to_string(value));
        // Without this check the nested raise would raise again without end.
        if (value == 1) {
            event.AddListener(&first, &Recorder::OnValue);
            event.Invoke(2);
        }
    });

    event.Invoke(1);

    // The inner raise starts after a was added and calls it with 2. The outer one started before
    // that, so there is no "a:1".
    EXPECT_EQ(journal, (std::vector<std::string>{"outer:1", "outer:2", "a:2"}));
}

TEST_F(EventTest, AThrowingListenerEndsTheRaiseButKeepsTheEventIntact) {
    Event<int> event;
    bool fail = true;
    event.AddListener(&first, &Recorder::OnValue);
    // Reads the flag by reference, so the same listener throws in the first raise and stays quiet
    // in the second.
    event.AddListener([&](int) {
        if (fail) {
            throw std::runtime_error("listener failed");
        }
    });
    event.AddListener(&second, &Recorder::OnValue);

    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    // The listeners before the throwing one have run and b, behind it, was not reached. The
    // exception comes out of Invoke to the caller.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));

    fail = false;
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:2", "b:2"}));
}

TEST_F(EventTest, ListenerMayDestroyTheEventItIsCalledBy) {
    auto event = std::make_unique<Event<int>>();
    // Destroys the event, and its list of listeners, while this very lambda is running. Invoke
    // must therefore hold the listeners itself and not touch the event afterwards.
    event->AddListener([&](int) { event.reset(); });
    event->AddListener(&first, &Recorder::OnValue);

    event->Invoke(5);

    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5"})) << "the raise finishes over its snapshot";
}

TEST_F(EventTest, CarriesZeroToThreeArgumentsIncludingReferences) {
    Event<> none;
    Event<const std::string&, int, double> three;
    Event<std::vector<int>&> byReference;
    none.AddListener([&] { journal.push_back("none"); });
    three.AddListener([&](const std::string& s, int i, double d) {
        journal.push_back(s + std::to_string(i) + (d > 1.0 ? "big" : "small"));
    });
    three.AddBaseListener([&] { journal.push_back("three:base"); });
    // Takes the list by reference, so the 9 must arrive in the caller's own vector; a copy on the
    // way would leave that one empty.
    byReference.AddListener([](std::vector<int>& items) { items.push_back(9); });

    none.Invoke();
    // The temporary string made from the literal lives until Invoke returns, long enough for the
    // listeners that take it by reference.
    three.Invoke("x", 2, 1.5);
    std::vector<int> items;
    byReference.Invoke(items);

    EXPECT_EQ(journal, (std::vector<std::string>{"none", "x2big", "three:base"}));
    EXPECT_EQ(items, (std::vector<int>{9}));
}

TEST_F(EventTest, BaseListenersWorkThroughTheUntypedInterface) {
    Event<int> typed;
    // The base type knows nothing of the int argument, yet a listener added through it must be
    // reached by a typed raise.
    EventBase& untyped = typed;
    untyped.AddBaseListener(&first, &Recorder::OnAny);
    typed.Invoke(1);
    EXPECT_TRUE(untyped.RemoveBaseListener(&first, &Recorder::OnAny));
    typed.Invoke(2);

    EXPECT_EQ(journal, (std::vector<std::string>{"a:base"}));
}

} // namespace
