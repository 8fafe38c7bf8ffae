/*
 * Checks that a record with reactive members notices its own changes, and that loading does not
 * count as a change. The fixture lets SlotsFactory create the record and keeps a typed pointer to
 * it; the tests then assign members or pass JSON through the serializer, and look at dirty bits,
 * events and listener counts.
 */
#include "TestSlots.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/SlotDigest.h"
#include "persistence/SlotsFactory.h"

#include <gtest/gtest.h>

namespace Game::Persistence {
namespace {

using PersistenceTest::Colour;
using PersistenceTest::ReactiveTestSlot;

class SlotChangeTrackingTest : public ::testing::Test {
protected:
    SlotChangeTrackingTest() {
        factory.Register(ReactiveTestSlot::TypeName,
                         ISlotsFactory::UniqueCreator([] { return std::make_unique<ReactiveTestSlot>(); }));
        slot = factory.Create(ReactiveTestSlot::TypeName, {});
        record = dynamic_cast<ReactiveTestSlot*>(slot.get());
    }

    SlotsFactory factory{0};
    JsonSlotSerializer serializer{"k"};
    std::unique_ptr<Slot> slot;
    // Borrowed from `slot`, which owns the record; null if the factory returned another class.
    ReactiveTestSlot* record = nullptr;
};

TEST_F(SlotChangeTrackingTest, AChangeOfAnyReactiveMemberMarksTheRecordDirty) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DirtyBits(), 0);
    record->level = 2;
    // One change sets all eight bits, so each distributor learns of it separately.
    EXPECT_EQ(record->DirtyBits(), 0xFF);

    // Clears the mark left by the first change; otherwise the next check could not tell whether
    // the repeated value set it.
    record->UnsetDirty(0);
    record->level = 2; // the same value: no change
    EXPECT_FALSE(record->IsDirty(0));
    record->colour = Colour::Blue;
    EXPECT_TRUE(record->IsDirty(0));
}

TEST_F(SlotChangeTrackingTest, ReloadingKeepsExactlyOneReactionPerMember) {
    std::string bytes;
    record->level = 5;
    ASSERT_TRUE(serializer.Serialize(*record, bytes, false));
    // If each load hooked up another listener, the counts below would be 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        serializer.Deserialize(bytes, *record, true);
    }
    EXPECT_EQ(record->level.OnChanged().ListenerCount(), 1u);
    EXPECT_EQ(record->label.OnChanged().ListenerCount(), 1u);

    int reactions = 0;
    record->level.OnChanged().AddBaseListener(Engine::Action([&] { ++reactions; }));
    record->UnsetDirty(0);
    record->level = 6;
    EXPECT_EQ(reactions, 1);
    EXPECT_TRUE(record->IsDirty(0));
}

TEST_F(SlotChangeTrackingTest, LoadingStoresReactiveValuesBareAndWithoutEvents) {
    int events = 0;
    record->level.OnChanged().AddListener([&](const int&) { ++events; });

    serializer.Deserialize(R"({"level": 9, "amount": 2.75, "label": "x", "colour": 2, "plainCounter": 4})",
                           *record, true);

    EXPECT_EQ(events, 0);
    EXPECT_EQ(record->DirtyBits(), 0);
    EXPECT_EQ(record->level.Value(), 9);
    EXPECT_EQ(record->amount.Value(), 2.75);
    EXPECT_EQ(record->label.Value(), "x");
    EXPECT_EQ(record->colour.Value(), Colour::Blue);
    EXPECT_EQ(record->plainCounter, 4);

    std::string bytes;
    ASSERT_TRUE(serializer.Serialize(*record, bytes, false));
    auto document = nlohmann::json::parse(bytes);
    EXPECT_EQ(SlotDigest::Verify(document), SlotDigest::Check::Matches);
    // The digest is checked first and then taken out, so that only the members remain to be
    // compared. The "#" entry is written even though the loaded text had none.
    document.erase(SlotDigest::Key);
    EXPECT_EQ(document,
              nlohmann::json::parse(
                  R"({"#": 0, "level": 9, "amount": 2.75, "label": "x", "colour": 2, "plainCounter": 4})"));
}

TEST_F(SlotChangeTrackingTest, AValueOfTheWrongTypeFailsTheReadAndKeepsTheOldValue) {
    EXPECT_ANY_THROW(serializer.Deserialize(R"({"level": "high"})", *record, true));
    // The value from before the failed read, not a half-converted one.
    EXPECT_EQ(record->level.Value(), 1);
    record->level = 3; // tracking still hooked after a failed read
    EXPECT_TRUE(record->IsDirty(0));
    EXPECT_EQ(record->level.OnChanged().ListenerCount(), 1u);
}

} // namespace
} // namespace Game::Persistence
