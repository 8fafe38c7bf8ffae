/*
 * Fixes the byte format of JsonSlotSerializer and its behaviour on bad input, using single
 * records. The first byte tells the two forms apart: '{' opens plain JSON, and ']' is followed by
 * encrypted BSON, zero-padded to whole 16-byte blocks. Round trips go from Fill through Serialize
 * and Deserialize to ExpectFilled, while failure tests feed bad data and then look at the record
 * and at the captured log.
 */
#include "persistence/JsonSlotSerializer.h"

#include "TestSlots.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Game::Persistence {
namespace {

using PersistenceTest::Colour;
using PersistenceTest::PlainTestSlot;

// Matches any part of a message, whatever its log type, so a test need not spell out the rest of
// the line. An empty log gives false.
bool ContainsText(const TestSupport::LogCapture& log, const std::string& text) {
    return std::any_of(log.entries.begin(), log.entries.end(),
                       [&](const Engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

class JsonSlotSerializerTest : public ::testing::Test {
protected:
    JsonSlotSerializer serializer{"test-key"};
    TestSupport::LogCapture log;

    // The values differ from the defaults (count 7, ratio 0.25, title "default"), so a member
    // skipped in writing or reading shows up in ExpectFilled. The two methods must be changed
    // together.
    static void Fill(PlainTestSlot& slot) {
        slot.SetVersion(3);
        slot.count = -12;
        slot.ratio = 0.1 + 0.2; // not exactly representable in short decimal form
        slot.title = "Grüße \"quoted\"";
        slot.list = {1, 2, 3};
        slot.colour = Colour::Blue;
    }

    static void ExpectFilled(const PlainTestSlot& slot) {
        EXPECT_EQ(slot.Version(), 3);
        EXPECT_EQ(slot.count, -12);
        // An exact comparison on purpose: 0.1 + 0.2 is 0.30000000000000004, so a writer that
        // rounded to 0.3 would fail here.
        EXPECT_EQ(slot.ratio, 0.1 + 0.2);
        EXPECT_EQ(slot.title, "Grüße \"quoted\"");
        EXPECT_EQ(slot.list, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(slot.colour, Colour::Blue);
    }
};

TEST_F(JsonSlotSerializerTest, BothFormsRoundTripAndCarryTheirSignature) {
    for (const bool secure : {false, true}) {
        PlainTestSlot source;
        Fill(source);
        std::string bytes;
        ASSERT_TRUE(serializer.Serialize(source, bytes, secure));

        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.front(), secure ? ']' : '{');
        if (secure) {
            // The signature byte stands outside the encryption; what follows it must be whole
            // cipher blocks.
            EXPECT_EQ((bytes.size() - 1) % 16, 0u);
        }
        PlainTestSlot target;
        target.list = {9, 9}; // a list is replaced by the file's items, never appended to
        serializer.Deserialize(bytes, target, true);
        ExpectFilled(target);
    }
}

TEST_F(JsonSlotSerializerTest, PlainFormIsIndentedJsonWithBareValuesAndVersion) {
    PlainTestSlot source;
    Fill(source);
    std::string bytes;
    ASSERT_TRUE(serializer.Serialize(source, bytes, false));

    const auto document = nlohmann::json::parse(bytes);
    EXPECT_EQ(document.at("#"), 3);
    EXPECT_EQ(document.at("colour"), 2); // enumerations as their integer values
    // Parsing ignores white space, so the indentation is looked for in the raw text: a line break,
    // four spaces and the quote of a member name.
    EXPECT_NE(bytes.find("\n    \""), std::string::npos);
}

TEST_F(JsonSlotSerializerTest, PreferSecureDecidesWhenTheCallerDoesNot) {
    PlainTestSlot source;
    std::string bytes;
    serializer.SetPreferSecure(true);
    ASSERT_TRUE(serializer.Serialize(source, bytes));
    EXPECT_EQ(bytes.front(), ']');
    serializer.SetPreferSecure(false);
    // `bytes` still holds the secure form here. Serialize has to replace it, since appending would
    // leave ']' in front.
    ASSERT_TRUE(serializer.Serialize(source, bytes));
    EXPECT_EQ(bytes.front(), '{');
}

TEST_F(JsonSlotSerializerTest, RefusesAByteOrderMark) {
    PlainTestSlot target;
    const std::string bytes = "\xEF\xBB\xBF{\"count\": 1}";

    EXPECT_THROW(serializer.Deserialize(bytes, target, true), std::runtime_error);
    // The same bytes fail both times, but with false the error is only logged and not thrown. The
    // JSON after the mark is valid, so count staying 7 shows that the first byte alone decides.
    EXPECT_NO_THROW(serializer.Deserialize(bytes, target, false));

    EXPECT_TRUE(ContainsText(log, "Unknown signature ef"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "JsonSlotSerializer: detruncated end."));
    EXPECT_EQ(target.count, 7);
}

TEST_F(JsonSlotSerializerTest, EmptyDataFailsLikeAnyOtherReadError) {
    PlainTestSlot target;
    EXPECT_THROW(serializer.Deserialize("", target, true), std::runtime_error);
    EXPECT_TRUE(ContainsText(log, "occurred while deserializing "));
}

TEST_F(JsonSlotSerializerTest, ZeroPaddingOnlyUpToTheNextWholeBlock) {
    // Uses the key of the fixture's serializer, so the test can look at the padded plaintext,
    // which Decode does not show.
    const SlotCipher cipher(CipherKeyDerivation::DeriveKey("test-key"));
    struct Case {
        nlohmann::json document;
        std::size_t bsonSize;
    };
    // {"abcde": int32} is 4 + 1 + 6 + 4 + 1 = 16 bytes of BSON; {"#": int32} is 12.
    for (const Case& c : {Case{{{"abcde", 1}}, 16}, Case{{{"#", 1}}, 12}}) {
        // Guards the premise of the case: with another BSON size the padding checks below would
        // test something else.
        ASSERT_EQ(nlohmann::json::to_bson(c.document).size(), c.bsonSize);
        const std::string bytes = serializer.Encode(c.document, true);
        // 16 bytes need no padding and 12 get four zeros, so both end as one block plus the
        // signature, 17 bytes. A scheme that always adds padding would give 33 for the first case.
        ASSERT_EQ(bytes.size(), 1 + 16u) << c.document.dump();
        const std::string plaintext = cipher.Decrypt(std::string_view(bytes).substr(1));
        // For the 16-byte case substr starts exactly at the end, which is allowed and yields an
        // empty string, equal to the expected zero zeros.
        EXPECT_EQ(plaintext.substr(c.bsonSize), std::string(16 - c.bsonSize, '\0')) << c.document.dump();
        EXPECT_EQ(serializer.Decode(bytes), c.document);
    }
}

TEST_F(JsonSlotSerializerTest, AFileWrittenWithAnotherKeyFailsToRead) {
    JsonSlotSerializer other("another-key");
    PlainTestSlot source;
    Fill(source);
    std::string bytes;
    ASSERT_TRUE(other.Serialize(source, bytes, true));

    PlainTestSlot target;
    EXPECT_ANY_THROW(serializer.Deserialize(bytes, target, true));
    EXPECT_EQ(target.count, 7);
    EXPECT_TRUE(ContainsText(log, "occurred while deserializing "));
}

TEST_F(JsonSlotSerializerTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    PlainTestSlot target;
    serializer.Deserialize(R"({"#": 1, "count": 5, "noSuchMember": [1, {"x": 2}]})", target, true);

    EXPECT_EQ(target.Version(), 1);
    EXPECT_EQ(target.count, 5);
    EXPECT_EQ(target.title, "default");
    EXPECT_EQ(target.ratio, 0.25);
}

TEST_F(JsonSlotSerializerTest, AFailurePartWayKeepsTheMembersFilledBefore) {
    PlainTestSlot target;
    // There is no rollback: count and ratio are already filled when the number 12 is refused as a
    // title. A caller that needs all or nothing must read into a fresh record.
    EXPECT_ANY_THROW(serializer.Deserialize(R"({"count": 5, "ratio": 0.5, "title": 12})", target, true));
    EXPECT_EQ(target.count, 5);
    EXPECT_EQ(target.ratio, 0.5);
    EXPECT_EQ(target.title, "default");
}

TEST_F(JsonSlotSerializerTest, AWriteFailureIsLoggedAndReported) {
    PlainTestSlot source;
    source.SetName("Plain");
    source.title = "\xff\xfe"; // not UTF-8: the JSON writer refuses it
    std::string bytes = "old";

    EXPECT_FALSE(serializer.Serialize(source, bytes, false));
    EXPECT_TRUE(ContainsText(log, "occurred while serializing Plain: "));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "JsonSlotSerializer: detruncated end."));
}

} // namespace
} // namespace Game::Persistence
