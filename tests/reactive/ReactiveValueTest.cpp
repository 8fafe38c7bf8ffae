/*
 * Defines when a reactive value counts as changed, what its two events report and how it converts
 * to text and JSON. OnChange passes the old and new values before the new one is stored, and
 * OnChanged passes the new value afterwards. Typed assignments raise both or neither, while
 * untyped writes store silently or throw.
 */
#include "reactive/ReactiveValue.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Sample {

enum class Phase { Waiting, Battle };

// Placed in the namespace of Phase so that argument-dependent lookup can find it from generic
// code.
std::string_view ToString(Phase phase) {
    return phase == Phase::Waiting ? "Waiting" : "Battle";
}

// Has no ToString of its own, so its text is the underlying number 3.
enum class Unnamed { First = 3 };

} // namespace Sample

namespace {

using Game::Reactive::IReadWriteReactive;
using Game::Reactive::ReactiveValue;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// Counts both change events of one value.
template <class T>
struct EventCounter {
    // The listeners capture this, so the counter must not move and must outlive later changes of
    // the value.
    explicit EventCounter(ReactiveValue<T>& value) {
        value.OnChange.AddListener([this](const T&, const T&) { ++changes; });
        value.OnChanged().AddListener([this](const T&) { ++changed; });
    }
    int changes = 0;
    int changed = 0;
};

TEST(ReactiveValueTest, AssigningADifferentValueRaisesOldNewThenNew) {
    ReactiveValue<int> value(3);
    std::vector<std::string> journal;
    value.OnChange.AddListener([&](int oldValue, int newValue) {
        // Reading the value inside the handler exposes the order: it is still 3 during OnChange
        // and already 5 during OnChanged.
        journal.push_back("change " + std::to_string(oldValue) + "->" + std::to_string(newValue) +
                          " stored " + std::to_string(value.Value()));
    });
    value.OnChanged().AddListener([&](int newValue) {
        journal.push_back("changed " + std::to_string(newValue) + " stored " + std::to_string(value.Value()));
    });

    value = 5;

    EXPECT_EQ(journal, (std::vector<std::string>{"change 3->5 stored 3", "changed 5 stored 5"}));
}

TEST(ReactiveValueTest, AssigningAnEqualValueRaisesNothing) {
    // NaN is unequal to itself under ==, so a plain comparison would raise events on every NaN
    // assignment. Here NaN counts as equal to NaN, and the two signed zeros are equal as well.
    const struct {
        double stored;
        double assigned;
        bool raises;
    } cases[] = {
        {1.5, 1.5, false}, {NaN, NaN, false}, {-0.0, 0.0, false}, {0.0, -0.0, false},
        {1.5, 2.5, true},  {NaN, 1.0, true},  {1.0, NaN, true},
    };
    for (const auto& c : cases) {
        ReactiveValue<double> value(c.stored);
        EventCounter<double> counter(value);
        value = c.assigned;
        EXPECT_EQ(counter.changes, c.raises ? 1 : 0) << c.stored << " <- " << c.assigned;
        EXPECT_EQ(counter.changed, c.raises ? 1 : 0) << c.stored << " <- " << c.assigned;
    }
}

TEST(ReactiveValueTest, StringsCompareByContentAndAbsentValuesAreEqual) {
    ReactiveValue<std::string> text("abc");
    EventCounter<std::string> textCounter(text);
    text = std::string("ab") + "c";
    EXPECT_EQ(textCounter.changed, 0);

    ReactiveValue<std::optional<std::string>> maybe;
    EventCounter<std::optional<std::string>> maybeCounter(maybe);
    // A default-constructed optional is already absent, so assigning nullopt changes nothing.
    maybe = std::nullopt;
    EXPECT_EQ(maybeCounter.changed, 0);
    maybe = std::string();
    EXPECT_EQ(maybeCounter.changed, 1) << "an empty text is not an absent one";
}

TEST(ReactiveValueTest, UntypedWriteStoresWithoutEventsAndReadGivesTheValue) {
    ReactiveValue<int> value(1);
    EventCounter<int> counter(value);
    IReadWriteReactive<>& untyped = value;

    untyped.SetValueUntyped(42);

    EXPECT_EQ(value.Value(), 42);
    EXPECT_EQ(untyped.GetValueUntyped(), nlohmann::json(42));
    EXPECT_EQ(counter.changes + counter.changed, 0);
}

TEST(ReactiveValueTest, UntypedWriteOfAnotherTypeThrowsAndKeepsTheValue) {
    ReactiveValue<int> value(7);
    // The last entry is an integer but exceeds the int maximum of 2147483647, so it must be
    // refused and not truncated. No entry may disturb the stored 7.
    const nlohmann::json wrong[] = {"7", 7.5, true, nullptr, 5000000000LL};
    for (const nlohmann::json& untyped : wrong) {
        EXPECT_THROW(value.SetValueUntyped(untyped), std::invalid_argument) << untyped.dump();
        EXPECT_EQ(value.Value(), 7);
    }
    // Acceptance depends on the number and not on its JSON form: 8.0 fits an int exactly, whereas
    // 7.5 above does not.
    value.SetValueUntyped(8.0);
    EXPECT_EQ(value.Value(), 8) << "a whole number written with a fraction part is still an integer";
}

TEST(ReactiveValueTest, ToStringUsesTheDefaultTextOfTheType) {
    EXPECT_EQ(ReactiveValue<bool>(true).ToString(), "True");
    EXPECT_EQ(ReactiveValue<bool>(false).ToString(), "False");
    EXPECT_EQ(ReactiveValue<int>(-12).ToString(), "-12");
    // The text is the short form 0.1, without the extra digits that show up when the float is
    // widened to double.
    EXPECT_EQ(ReactiveValue<float>(0.1f).ToString(), "0.1");
    EXPECT_EQ(ReactiveValue<double>(1e20).ToString(), "1E+20");
    EXPECT_EQ(ReactiveValue<double>(2.0).ToString(), "2");
    EXPECT_EQ(ReactiveValue<std::string>("coin").ToString(), "coin");
    EXPECT_EQ(ReactiveValue<Sample::Phase>(Sample::Phase::Battle).ToString(), "Battle");
    EXPECT_EQ(ReactiveValue<Sample::Unnamed>(Sample::Unnamed::First).ToString(), "3");
    EXPECT_EQ(ReactiveValue<std::optional<std::string>>().ToString(), "null");
}

TEST(ReactiveValueTest, ConvertsToItsValue) {
    ReactiveValue<int> value(4);
    // The conversion is implicit, so a reactive value can be used where its plain type is
    // expected.
    const int plain = value;
    EXPECT_EQ(plain, 4);
}

} // namespace
