/*
 * Checks how SlotsFactory and State create, find, reset and migrate records. The fixture registers
 * three unique types and one named type; most tests build their own State on that factory, fetch
 * records through Get, and check their identity, their dirty bits and the logged errors. Pointers
 * from Get belong to the State and can go stale when it is reset.
 */
#include "TestSlots.h"
#include "persistence/IResettable.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/SlotsFactory.h"
#include "persistence/State.h"
#include "persistence/VersionMigrator.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace Game::Persistence {
namespace {

using PersistenceTest::PlainTestSlot;

/// A record whose class name carries no "Slot".
class Settings final : public SlotBase<Settings> {
public:
    // Unifying leaves this name unchanged, so the record is called Settings as well.
    static constexpr std::string_view TypeName = "Settings";
    int volume = 5;
    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("volume", volume);
    }
};

class ResettableTestSlot final : public SlotBase<ResettableTestSlot>, public IResettable {
public:
    static constexpr std::string_view TypeName = "ResettableTestSlot";
    int coins = 0;
    // Starts with a value other than the one the test passes to Reset, so the check can tell that
    // the argument arrived.
    DataPriority lastPriority = DataPriority::App;
    void Reset(DataPriority priority) override {
        coins = 0;
        lastPriority = priority;
    }
    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("coins", coins);
    }
};

class SlotsFactoryStateTest : public ::testing::Test {
protected:
    SlotsFactoryStateTest() {
        factory.Register(PlainTestSlot::TypeName,
                         ISlotsFactory::UniqueCreator([] { return std::make_unique<PlainTestSlot>(); }));
        factory.Register(Settings::TypeName,
                         ISlotsFactory::UniqueCreator([] { return std::make_unique<Settings>(); }));
        factory.Register(ResettableTestSlot::TypeName,
                         ISlotsFactory::UniqueCreator([] { return std::make_unique<ResettableTestSlot>(); }));
        // The same type is registered a second time, now as named. This does not clash with its
        // unique registration; two unique ones would.
        factory.Register(PlainTestSlot::TypeName, ISlotsFactory::NamedCreator([](const std::string&) {
                             return std::make_unique<PlainTestSlot>();
                         }));
    }

    TestSupport::LogCapture log;
    SlotsFactory factory{2};
    JsonSlotSerializer serializer{"k"};
};

TEST_F(SlotsFactoryStateTest, AFreshStateHoldsADefaultRecordOfEveryUniqueType) {
    State state(factory, serializer, nullptr);

    // One record for each unique type. The named creator adds nothing until somebody asks for a
    // name.
    ASSERT_EQ(state.Count(), 3u);
    auto* plain = state.Get<PlainTestSlot>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "PlainTest");
    EXPECT_EQ(plain->DirtyBits(), 0);
    auto* settings = state.Get<Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Name(), "Settings");
    EXPECT_EQ(state.Get<Settings>("PlainTest"), nullptr); // a record of another class
}

TEST_F(SlotsFactoryStateTest, NamedRecordsAreCreatedOnDemandUnderTheirName) {
    State state(factory, serializer, nullptr);
    auto* knight = state.Get<PlainTestSlot>("knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Name(), "knight");
    // Asking again gives the same object, and the unnamed lookup below still leads to the separate
    // unique record.
    EXPECT_EQ(state.Get<PlainTestSlot>("knight"), knight);
    EXPECT_NE(state.Get<PlainTestSlot>(), knight);
}

TEST_F(SlotsFactoryStateTest, UnregisteredTypesAreLoggedAndGiveNothing) {
    State state(factory, serializer, nullptr);
    // The factory and the State each log the failure, and the caller gets null.
    EXPECT_EQ(state.Get("HeroSlot", {}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "SlotsFactory: Hero is not registered as unique Slot in SlotsFactory"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "State: Slot (HeroSlot)Hero cannot be created"));

    // The last argument decides how a failure is reported: true throws, false only logs.
    EXPECT_THROW(state.Deserialize("Hero", "knight", "{}", true), std::runtime_error);
    state.Deserialize("Hero", "knight", "{}", false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "State: Slot (Hero)knight cannot be deserialized"));
}

TEST_F(SlotsFactoryStateTest, RegisteringTheSameUnifiedNameTwiceFails) {
    // PlainTest and the already registered PlainTestSlot shorten to the same name, so the second
    // registration is refused.
    EXPECT_THROW(factory.Register("PlainTest", ISlotsFactory::UniqueCreator(
                                                   [] { return std::make_unique<PlainTestSlot>(); })),
                 std::invalid_argument);
}

TEST_F(SlotsFactoryStateTest, ResetKeepsResettableRecordsAndReplacesTheOthers) {
    State state(factory, serializer, nullptr);
    auto* resettable = state.Get<ResettableTestSlot>();
    resettable->coins = 50;
    auto* plain = state.Get<PlainTestSlot>();
    plain->count = 99;

    state.Reset(DataPriority::User);

    // A resettable record is cleared in place and keeps its address, so pointers to it remain
    // good.
    EXPECT_EQ(state.Get<ResettableTestSlot>(), resettable);
    EXPECT_EQ(resettable->coins, 0);
    EXPECT_EQ(resettable->lastPriority, DataPriority::User);
    // Other records are replaced by new objects, so they have to be fetched again after a reset;
    // `plain` must no longer be dereferenced.
    auto* fresh = state.Get<PlainTestSlot>();
    ASSERT_NE(fresh, plain);
    EXPECT_EQ(fresh->count, 7);
    // Unlike the records of a fresh State, a replacement is dirty for every distributor, so the
    // next save writes the reset out.
    EXPECT_EQ(fresh->DirtyBits(), 0xFF);
    EXPECT_EQ(fresh->Name(), "PlainTest");
}

TEST_F(SlotsFactoryStateTest, DirtyBitsPerDistributor) {
    PlainTestSlot slot;
    slot.SetDirty();
    slot.UnsetDirty(0);
    EXPECT_FALSE(slot.IsDirty(0));
    for (int bit = 1; bit < 8; ++bit) {
        EXPECT_TRUE(slot.IsDirty(bit)) << bit;
    }
    slot.UnsetDirty(3);
    slot.SetDirty(0);
    // All eight bits give 0xFF. Bit 0 was cleared and set again, and bit 3 stays cleared, which
    // takes away 0x08 and leaves 0xF7.
    EXPECT_EQ(slot.DirtyBits(), 0xF7);
}

TEST_F(SlotsFactoryStateTest, VersionIsTheSmallestAndMigratorsMoveOneStep) {
    State state(factory, serializer, nullptr);
    // Puts every record at 2 and then Settings alone back to 1, so the smallest version, and with
    // it that of the State, is 1.
    for (const auto& entry : state) {
        entry.second->SetVersion(2);
    }
    state.Get<Settings>()->SetVersion(1);
    EXPECT_EQ(state.Version(), 1);

    struct OneToTwo final : VersionMigrator {
        // Counts the calls. The using declaration keeps other Modify overloads of the base
        // visible, which the override below would otherwise hide.
        int modified = 0;
        using VersionMigrator::Modify;
        int FromVersion() const override { return 1; }
        void Modify(Slot&) override { ++modified; }
    } migrator;
    migrator.Migrate(state);

    // Only Settings matches FromVersion, so there is one call. It moves up to 2 and becomes dirty;
    // the records already at 2 are passed over.
    EXPECT_EQ(migrator.modified, 1);
    EXPECT_EQ(state.Get<Settings>()->Version(), 2);
    EXPECT_EQ(state.Get<Settings>()->DirtyBits(), 0xFF);
    // Also shows that SetVersion by itself does not mark a record dirty.
    EXPECT_EQ(state.Get<PlainTestSlot>()->DirtyBits(), 0);
    EXPECT_EQ(state.Version(), 2);
}

} // namespace
} // namespace Game::Persistence
