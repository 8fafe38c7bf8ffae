/*
 * Checks how the collections inside a record pass through JsonSlotSerializer, in the plain and in
 * the secure form. Data goes from a filled source record through Bytes into Deserialize on a fresh
 * target, or from literal JSON text straight into the target. The records come with change
 * tracking on, so the tests can also see what a load does to listeners and dirty bits. Passing
 * true as the last argument of Deserialize lets a read error reach the test as an exception.
 */
#include "TestSlots.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/SlotsFactory.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Game::Persistence {
namespace {

using PersistenceTest::CollectionsTestSlot;
using PersistenceTest::Colour;
using PersistenceTest::UnitState;
using Amount = CollectionsTestSlot::Amount;

class CollectionsSerializationTest : public ::testing::Test {
protected:
    std::unique_ptr<CollectionsTestSlot> NewRecord() {
        auto record = std::make_unique<CollectionsTestSlot>();
        record->TrackChanges();
        return record;
    }

    // A failed write is reported but does not end the test, because gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    std::string Bytes(CollectionsTestSlot& record, bool secure) {
        std::string bytes;
        EXPECT_TRUE(serializer.Serialize(record, bytes, secure));
        return bytes;
    }

    JsonSlotSerializer serializer{"k"};
};

TEST_F(CollectionsSerializationTest, ADictionaryOfReactiveDoublesRoundTripsExactlyInBothForms) {
    // Each value catches a different loss: 0.1 has no exact binary form, 1e300 needs a large
    // exponent, -0.0 carries only a sign, the fourth needs many digits, and min() is the smallest
    // normal double.
    const double values[] = {0.1, 1e300, -0.0, 123456789.123456789, std::numeric_limits<double>::min()};
    for (const bool secure : {false, true}) {
        auto source = NewRecord();
        for (int i = 0; i < 5; ++i) {
            source->resources.Add("r" + std::to_string(i), std::make_shared<Amount>(values[i]));
        }
        auto target = NewRecord();
        serializer.Deserialize(Bytes(*source, secure), *target, true);

        ASSERT_EQ(target->resources.Count(), 5);
        for (int i = 0; i < 5; ++i) {
            const auto item = target->resources.Get("r" + std::to_string(i));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Value(), values[i]);
            // -0.0 == 0.0 is true, so the comparison above would pass even if the sign were lost.
            EXPECT_EQ(std::signbit(item->Value()), std::signbit(values[i]));
        }
    }
}

TEST_F(CollectionsSerializationTest, PlainFormShowsBareValuesKeyedByText) {
    auto source = NewRecord();
    source->resources.Add("coin", std::make_shared<Amount>(12.5));
    source->paints.Add(Colour::Blue, std::make_shared<Reactive::ReactiveValue<Colour>>(Colour::Green));
    auto unit = std::make_shared<UnitState>();
    unit->level = 3;
    source->units.Add(unit);
    source->cells.Add(4);
    source->plainMap["a"] = {1, 2};

    const auto document = nlohmann::json::parse(Bytes(*source, false));

    EXPECT_EQ(document.at("resources"), nlohmann::json::parse(R"({"coin": 12.5})"));
    // JSON object keys must be text, so the key Blue becomes "2", while the value Green stays the
    // number 1.
    EXPECT_EQ(document.at("paints"), nlohmann::json::parse(R"({"2": 1})"));
    // The test never sets cell, yet it is written: members at their default are not left out.
    EXPECT_EQ(document.at("units"), nlohmann::json::parse(R"([{"level": 3, "cell": 0}])"));
    EXPECT_EQ(document.at("cells"), nlohmann::json::parse("[4]"));
    EXPECT_EQ(document.at("plainMap"), nlohmann::json::parse(R"({"a": [1, 2]})"));
}

TEST_F(CollectionsSerializationTest, LoadingRaisesNoEventsAndLeavesTheRecordClean) {
    auto target = NewRecord();
    int events = 0;
    // The listeners are attached before the load, so an event raised while items are being filled
    // in would be counted.
    target->resources.OnChanged().AddBaseListener(Engine::Action([&] { ++events; }));
    target->units.OnChanged().AddBaseListener(Engine::Action([&] { ++events; }));

    serializer.Deserialize(R"({"resources": {"coin": 3}, "units": [{"level": 2}], "cells": [1, 2]})", *target,
                           true);

    EXPECT_EQ(events, 0);
    EXPECT_EQ(target->DirtyBits(), 0);
    ASSERT_EQ(target->units.Count(), 1);
    EXPECT_EQ(target->units[0]->level.Value(), 2);
    EXPECT_EQ(target->units[0]->cell.Value(), 0); // missing member keeps its default
    EXPECT_EQ(target->cells.Value(), (std::vector<int>{1, 2}));
}

TEST_F(CollectionsSerializationTest, AfterLoadAnItemChangeIsAnnouncedOnceAndMarksTheRecordDirty) {
    auto target = NewRecord();
    const auto held = std::make_shared<Amount>(1.0);
    target->resources.Add("coin", held);
    // Clears the bit after the setup, so that IsDirty(0) at the end cannot be a leftover of Add.
    target->UnsetDirty(0);
    const std::string bytes = R"({"resources": {"coin": 5, "gem": 2}})";
    serializer.Deserialize(bytes, *target, true);
    // The second load finds "gem" already present. If it subscribed to that item again, one
    // SetValue would be announced twice and itemChanges would be 2.
    serializer.Deserialize(bytes, *target, true);

    EXPECT_EQ(target->resources.Get("coin"), held); // filled in place: references stay good
    EXPECT_EQ(held->Value(), 5.0);
    int itemChanges = 0;
    target->resources.OnItemChanged.AddListener([&](const std::string& key, const std::shared_ptr<Amount>&) {
        // The weights tell the keys apart: "gem" announced twice gives 2, "gem" and "coin" once
        // each give 101, and only a single "gem" gives 1.
        itemChanges += key == "gem" ? 1 : 100;
    });

    target->resources.Get("gem")->SetValue(3.0);

    EXPECT_EQ(itemChanges, 1);
    EXPECT_TRUE(target->IsDirty(0));
}

TEST_F(CollectionsSerializationTest, ADictionaryOfReactiveEnumerationsRoundTrips) {
    auto source = NewRecord();
    source->paints.Add(Colour::Red, std::make_shared<Reactive::ReactiveValue<Colour>>(Colour::Blue));
    auto target = NewRecord();
    serializer.Deserialize(Bytes(*source, true), *target, true);
    ASSERT_NE(target->paints.Get(Colour::Red), nullptr);
    EXPECT_EQ(target->paints.Get(Colour::Red)->Value(), Colour::Blue);
}

TEST_F(CollectionsSerializationTest, BadCollectionContentFailsTheRead) {
    // Each text is valid JSON of the wrong shape: an array for a dictionary, text for a number, a
    // key that is no integer, and an object for a list.
    for (const char* text : {R"({"resources": [1]})", R"({"resources": {"coin": "many"}})",
                             R"({"paints": {"x": 1}})", R"({"cells": {"a": 1}})"}) {
        auto target = NewRecord();
        EXPECT_ANY_THROW(serializer.Deserialize(text, *target, true)) << text;
    }
}

} // namespace
} // namespace Game::Persistence
