/*
 * Builds whole replay files in memory with ReplayWriter and parses them with ReplayReader. One
 * table of frame times checks that header, content, saves, frames, events and end come back as
 * written. Another table spoils a good file in different ways and expects a fitting error message.
 * The remaining tests cover size, files that stop early and chunks of an unknown kind. The helpers
 * return the same values on each call, so a test can call them again to get what it expects.
 */
#include "replay/ReplayFileError.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"

#include <bit>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Replay::ContentDigest;
using Game::Replay::RecordedEvent;
using Game::Replay::Recording;
using Game::Replay::RecordsDigest;
using Game::Replay::ReplayEnd;
using Game::Replay::ReplayFileError;
using Game::Replay::ReplayHeader;
using Game::Replay::ReplayReader;
using Game::Replay::ReplayWriter;
using Game::Replay::SavedFile;
using Kind = RecordedEvent::Kind;

// Test names may not hold spaces or punctuation, so "one frame" becomes "one_frame". The cast is
// needed because isalnum is undefined for negative char values.
std::string TestName(std::string name) {
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

ReplayHeader Header() {
    ReplayHeader header;
    header.version = "0.1.0";
    header.seed = 0xFFFF'FFFF'FFFF'FFF1ULL; // beyond what a double holds exactly
    header.screenWidth = 540;
    header.screenHeight = 960;
    header.textWidths = ReplayHeader::FontWidths;
    header.language = 30;
    header.recordedAt = "2025-01-02T03:04:05Z";
    return header;
}

ContentDigest Content() {
    ContentDigest content;
    // Two different values far apart, so that a total reversed or shifted on its way through the
    // file would not equal this one.
    content.total[0] = 0xAB;
    content.total[31] = 0xCD;
    content.parts = {
        {"art/", 1u}, {"art/ui/", 2u}, {"balance/entities.tsv", 0xDEADBEEFu}, {"balance/waves.tsv", 4u}};
    return content;
}

std::vector<SavedFile> Saves() {
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end after its first character. The 11 bytes are the bracket, three binary bytes and the
    // seven of " binary".
    return {{"Economy.slot", std::string("]\x00\x01\xff binary", 11)}, {"prefs.json", "{\"format\":1}"}};
}

RecordedEvent Pointer(Kind kind, std::int32_t x, std::int32_t y) {
    RecordedEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    return event;
}

RecordedEvent Key(Kind kind, Engine::KeyCode key) {
    RecordedEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

/// One case of the table: an event of each kind, with values at the edges of what the file holds.
struct EventCase {
    const char* name;
    RecordedEvent event;
};

const std::vector<EventCase>& EventCases() {
    // Built once and returned by reference, so the order stays fixed and a test can find a case by
    // its index. The pointer jumps far out and back to the origin, which would expose a position
    // stored as a difference in too small a type.
    static const std::vector<EventCase> cases = {
        {"pointer down", Pointer(Kind::PointerDown, 8640, 15360)},
        {"pointer move far off screen", Pointer(Kind::PointerMove, -1'000'000, 1'000'000'000)},
        {"pointer move back to the origin", Pointer(Kind::PointerMove, 0, 0)},
        {"pointer up", Pointer(Kind::PointerUp, 1, -1)},
        {"key down", Key(Kind::KeyDown, Engine::KeyCode::Space)},
        {"key up, the last key code", Key(Kind::KeyUp, Engine::KeyCode::BackQuote)},
        {"resize", RecordedEvent::Resized(0, 1920, 1080)},
    };
    return cases;
}

/// Writes frames with the given times, the table's events spread over them (several in one frame, some
/// frames without any), and an end.
std::string WriteRecording(const std::vector<float>& times, bool finish,
                           std::vector<RecordedEvent>& written) {
    ReplayWriter writer(Header(), Content(), Saves());
    for (std::size_t frame = 0; frame < times.size(); ++frame) {
        writer.BeginFrame(times[frame]);
        // The index starts at zero, so the events go into the frames that the file counts as 1, 4,
        // 7, 10 and so on.
        if (frame % 3 == 0) {
            for (const EventCase& c : EventCases()) {
                writer.Add(c.event);
                written.push_back(c.event);
                // The event handed to the writer carries no frame number of its own choosing; the
                // expected copy gets the one-based number the reader should report.
                written.back().frame = frame + 1;
            }
        }
        // Closes a chunk after frames 4, 8, 12 and so on. With ten frames, the last two are left
        // for the open chunk.
        if (frame % 4 == 3) {
            writer.Flush();
        }
    }
    // Without an end the bytes look like those of a run that was killed.
    if (finish) {
        ReplayEnd end;
        end.reason = "the frame limit was reached";
        RecordsDigest records;
        records.records.push_back({"Economy", {}});
        records.records.back().digest[5] = 7;
        end.records = records;
        writer.Finish(end);
    }
    // Snapshot is used since it also holds frames that no Flush has closed yet, whether or not
    // Finish was called.
    return writer.Snapshot();
}

/// How a chunk stores its frame times: one for all, whole milliseconds, or a float each.
struct TimesCase {
    const char* name;
    std::vector<float> times;
};

class ReplayFileRoundTrip : public ::testing::TestWithParam<TimesCase> {};

TEST_P(ReplayFileRoundTrip, EveryEventKindAndFrameTimeReadsBackAsWritten) {
    std::vector<RecordedEvent> written;
    const std::string bytes = WriteRecording(GetParam().times, true, written);
    const Recording read = ReplayReader::Parse(bytes, "test.twr");

    EXPECT_EQ(read.header.ToJson(), Header().ToJson());
    // Compared as a number too, because two seeds that lost the same digits on the way to JSON
    // would still give equal text.
    EXPECT_EQ(read.header.seed, Header().seed);
    EXPECT_TRUE(read.content.Matches(Content()));
    ASSERT_EQ(read.content.parts.size(), Content().parts.size());
    for (std::size_t i = 0; i < read.content.parts.size(); ++i) {
        EXPECT_EQ(read.content.parts[i].name, Content().parts[i].name);
        EXPECT_EQ(read.content.parts[i].digest, Content().parts[i].digest);
    }
    ASSERT_EQ(read.saves.size(), 2u);
    EXPECT_EQ(read.saves[0].name, "Economy.slot");
    EXPECT_EQ(read.saves[0].bytes, Saves()[0].bytes);
    EXPECT_EQ(read.saves[1].bytes, Saves()[1].bytes);

    ASSERT_EQ(read.frameSeconds.size(), GetParam().times.size());
    for (std::size_t i = 0; i < read.frameSeconds.size(); ++i) {
        // Compares the bits, as the stored time must be the same float and not merely a near one;
        // a plain comparison would also take negative zero for zero.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.frameSeconds[i]),
                  std::bit_cast<std::uint32_t>(GetParam().times[i]))
            << "frame " << i + 1;
    }
    ASSERT_EQ(read.events.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Events are written a whole table at a time, so the remainder of the index gives the
        // case: with seven cases, event 9 is case 2.
        EXPECT_EQ(read.events[i], written[i])
            << EventCases()[i % EventCases().size()].name << " at frame " << written[i].frame;
    }
    ASSERT_TRUE(read.end.has_value());
    // The test set only the reason and the records, so the frame count has to come from the
    // writer.
    EXPECT_EQ(read.end->frames, GetParam().times.size());
    EXPECT_EQ(read.end->reason, "the frame limit was reached");
    ASSERT_TRUE(read.end->records.has_value());
    EXPECT_EQ(read.end->records->records.at(0).digest[5], 7);
    EXPECT_TRUE(read.cutShort.empty());
}

// The cases aim at the different ways to store times: ten equal ones, whole milliseconds including
// zero, and values such as 1e-7 that milliseconds cannot hold. The last is a chunk of a single
// frame.
INSTANTIATE_TEST_SUITE_P(
    FrameTimes, ReplayFileRoundTrip,
    ::testing::Values(
        TimesCase{"headless", std::vector<float>(10, 1.0f / 60.0f)},
        TimesCase{"window", {0.017f, 0.016f, 0.017f, 0.0f, 0.1f, 0.033f, 0.017f, 0.016f, 0.017f}},
        TimesCase{"fractions", {1.0f / 60.0f, 0.0125f, 1.0f / 3.0f, 0.017f, 0.0f, 1e-7f, 0.05f}},
        TimesCase{"one frame", {0.02f}}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(ReplayFileTest, APointerMoveTakesAFewBytes) {
    ReplayWriter writer(Header(), Content(), {});
    // Measured after the header and content are written, so that only the frames count towards the
    // limit.
    const std::size_t start = writer.bytes().size();
    writer.BeginFrame(1.0f / 60.0f);
    writer.Add(Pointer(Kind::PointerDown, 4000, 7000));
    for (int i = 0; i < 100; ++i) {
        writer.BeginFrame(1.0f / 60.0f);
        writer.Add(Pointer(Kind::PointerMove, 4000 + i * 20, 7000 - i * 20));
    }
    writer.Flush();
    // Less than 400 bytes for 101 frames means under four bytes a frame, event included. Storing
    // each position in full as two 32-bit numbers would already take eight.
    EXPECT_LT(writer.bytes().size() - start, 400u) << "101 frames with a drag in one chunk";
}

/// A damaged or foreign file: the error message must say what is wrong with the file.
struct BadFile {
    const char* name;
    std::string (*make)(const std::string& good);
    const char* message;
};

// Twelve frames in three closed chunks, then an end.
std::string GoodFile() {
    std::vector<RecordedEvent> written;
    return WriteRecording(std::vector<float>(12, 1.0f / 60.0f), true, written);
}

// The offsets follow the layout of the file: the magic fills bytes 0 to 7, the format number
// starts at byte 8 and the first chunk at byte 10. Changes to the layout or to the header's length
// must keep byte 20 inside that first chunk.
const BadFile BadFiles[] = {
    {"empty", [](const std::string&) { return std::string(); }, "test.twr is not a Tilewarden replay"},
    {"a slot file", [](const std::string&) { return std::string("{\"#\":0}"); },
     "test.twr is not a Tilewarden replay"},
    {"only the magic", [](const std::string& good) { return good.substr(0, 8); },
     "test.twr is cut short: it ends before the recording starts"},
    {"a newer format",
     [](const std::string& good) {
         std::string bad = good;
         bad[8] = 2;
         return bad;
     },
     "test.twr is a replay of format 2; this game reads format 1"},
    {"cut inside the header", [](const std::string& good) { return good.substr(0, 30); },
     "test.twr is cut short: it ends before the recording starts"},
    {"a flipped byte in the header",
     [](const std::string& good) {
         // Flipping a bit with XOR changes the byte whatever it held, while assigning a fixed
         // value might leave it as it was.
         std::string bad = good;
         bad[20] = static_cast<char>(bad[20] ^ 0x01);
         return bad;
     },
     "test.twr is damaged: the chunk at byte 10 does not match its checksum"},
    {"a flipped byte in the last chunk",
     [](const std::string& good) {
         // Counted from the end, as the position depends on the length of the chunks before it.
         // The expected message therefore names no byte.
         std::string bad = good;
         bad[bad.size() - 6] = static_cast<char>(bad[bad.size() - 6] ^ 0x40);
         return bad;
     },
     "does not match its checksum"},
    {"a second file after the end", [](const std::string& good) { return good + good.substr(10); },
     "test.twr is damaged: more follows the end of the recording"},
};

class ReplayFileRefused : public ::testing::TestWithParam<BadFile> {};

TEST_P(ReplayFileRefused, WithAMessageNamingTheFile) {
    const std::string bytes = GetParam().make(GoodFile());
    try {
        ReplayReader::Parse(bytes, "test.twr");
        FAIL() << "read without an error";
    } catch (const ReplayFileError& e) {
        // Searches for the text inside the message, so a table entry may give just a part of it.
        // An exception of another type is not caught here and fails the test.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(BadFiles, ReplayFileRefused, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return TestName(info.param.name); });

TEST(ReplayFileTest, AFileCutInsideItsFramesReadsUpToItsLastWholeChunk) {
    std::vector<RecordedEvent> written;
    const std::string whole = WriteRecording(std::vector<float>(12, 1.0f / 60.0f), false, written);
    // Chunks close after frames 4, 8 and 12; cutting into the last leaves the first eight frames.
    const Recording complete = ReplayReader::Parse(whole, "killed.twr");
    EXPECT_EQ(complete.Frames(), 12u);
    EXPECT_FALSE(complete.end.has_value());
    EXPECT_NE(complete.cutShort.find("without the end of the recording"), std::string::npos)
        << complete.cutShort;

    // The three missing bytes belong to the chunk of frames 9 to 12, and the whole chunk is
    // dropped rather than read in part.
    const Recording cut = ReplayReader::Parse(whole.substr(0, whole.size() - 3), "killed.twr");
    EXPECT_EQ(cut.Frames(), 8u);
    EXPECT_NE(cut.cutShort.find("ends inside a chunk"), std::string::npos) << cut.cutShort;
    for (const RecordedEvent& event : cut.events) {
        EXPECT_LE(event.frame, 8u);
    }
    // Three times seven events remain. Those of frame 10 are lost with the last chunk.
    EXPECT_EQ(cut.events.size(), 3 * EventCases().size()) << "the events of frames 1, 4 and 7";
}

TEST(ReplayFileTest, AChunkOfAnUnknownKindIsSkipped) {
    std::vector<RecordedEvent> written;
    const std::string good = WriteRecording(std::vector<float>(4, 1.0f / 60.0f), false, written);
    // The recording is left without an end, because a chunk after the end would be refused as
    // extra data. Chunk() builds the addition in the file's own form, so only its kind is new to
    // the reader.
    const std::string withExtra =
        good +
        Game::Replay::ReplayFormat::Chunk(static_cast<Game::Replay::ReplayFormat::ChunkKind>('X'), "later");
    const Recording read = ReplayReader::Parse(withExtra, "test.twr");
    EXPECT_EQ(read.Frames(), 4u);
}

TEST(ReplayFileTest, AFileThatCannotBeOpenedSaysSo) {
    // A file that cannot be opened gives the same error type as a damaged one, so a caller can
    // handle both in one place.
    EXPECT_THROW(ReplayReader::Read("/nonexistent/folder/x.twr"), ReplayFileError);
}

} // namespace
