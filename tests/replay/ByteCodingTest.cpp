/*
 * Writes numbers, a float and text with ByteWriter and reads them back with ByteReader, which has
 * to ask for the same kinds in the same order. Other cases feed the reader input that is too short
 * or too long and expect std::out_of_range. The checksum is held against fixed results.
 */
#include "replay/ByteReader.h"
#include "replay/ByteWriter.h"
#include "replay/Crc32.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using Game::Replay::ByteReader;
using Game::Replay::ByteWriter;

TEST(ByteCodingTest, NumbersAtTheEdgesReadBack) {
    // A varint holds seven bits a byte, so the values sit on both sides of a length change: 127
    // fits one byte and 128 needs two, 16383 fits two and 16384 needs three.
    const std::uint64_t unsignedValues[] = {0,
                                            1,
                                            127,
                                            128,
                                            16383,
                                            16384,
                                            std::numeric_limits<std::uint32_t>::max(),
                                            std::numeric_limits<std::uint64_t>::max()};
    // Zigzag folds the sign into the lowest bit: 63 becomes 126 and -64 becomes 127, the last
    // one-byte value, while -65 becomes 129 and takes two bytes.
    const std::int64_t signedValues[] = {0,
                                         -1,
                                         1,
                                         -64,
                                         63,
                                         -65,
                                         std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max()};
    ByteWriter out;
    for (const auto value : unsignedValues) {
        out.Varint(value);
    }
    for (const auto value : signedValues) {
        out.Zigzag(value);
    }
    // Negative zero compares equal to zero, so the check below looks at the sign bit instead.
    out.F32(-0.0f);
    out.String("text");
    ByteReader in(out.bytes());
    for (const auto value : unsignedValues) {
        EXPECT_EQ(in.Varint(), value);
    }
    for (const auto value : signedValues) {
        EXPECT_EQ(in.Zigzag(), value);
    }
    EXPECT_TRUE(std::signbit(in.F32()));
    EXPECT_EQ(in.String(10), "text");
    EXPECT_TRUE(in.AtEnd());
}

TEST(ByteCodingTest, SmallNumbersTakeOneByte) {
    ByteWriter out;
    out.Varint(127);
    out.Zigzag(-64);
    EXPECT_EQ(out.size(), 2u);
}

TEST(ByteCodingTest, ReadingPastTheEndOrAnOversizedCountThrows) {
    ByteReader empty("");
    EXPECT_THROW(empty.U8(), std::out_of_range);
    // Both bytes have the top bit set, which promises a further byte that is not there.
    ByteReader unfinished("\x80\x80");
    EXPECT_THROW(unfinished.Varint(), std::out_of_range);
    // Ten groups of seven bits cover 64 bits, so an eleventh byte cannot belong to a valid number.
    const std::string elevenBytes(11, '\xff');
    ByteReader tooLong(elevenBytes);
    EXPECT_THROW(tooLong.Varint(), std::out_of_range);
    ByteWriter out;
    out.String("a long text");
    ByteReader limited(out.bytes());
    // The text has 11 characters and the caller allows 4.
    EXPECT_THROW(limited.String(4), std::out_of_range);
}

TEST(ByteCodingTest, Crc32OfTheStandardCheckString) {
    EXPECT_EQ(Game::Replay::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Game::Replay::Crc32(""), 0u);
}

} // namespace
