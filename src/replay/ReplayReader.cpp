/*
 * Checks the start of a replay file, then takes its chunks one by one and builds a Recording from
 * them. ChunkSplitter finds the chunk borders and verifies checksums, while Parse decides what
 * each payload means and whether it may come at that point. Decoding errors arrive as standard or
 * JSON exceptions and leave as ReplayFileError with the file's name and the chunk's offset. A
 * missing tail is no error once the header, content and saves have been read.
 */
#include "replay/ReplayReader.h"

#include "engine/platform/Files.h"
#include "replay/ByteReader.h"
#include "replay/Crc32.h"
#include "replay/ReplayFileError.h"
#include "replay/ReplayFormat.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::Replay {
namespace {

using ReplayFormat::ChunkKind;

// The payload is a view into the file's bytes, which must outlive the chunk.
struct RawChunk {
    ChunkKind kind;
    std::string_view payload;
    std::size_t offset; ///< Where the chunk starts in the file.
};

/// Splits the chunks off one by one; a chunk that runs past the end of the file ends the split.
class ChunkSplitter {
public:
    // `name` is kept by reference, so it must live as long as the splitter.
    ChunkSplitter(std::string_view bytes, std::size_t start, const std::string& name)
        : bytes_(bytes), offset_(start), name_(name) {}

    /// The next whole chunk; nothing at the end of the file or at a chunk that is cut short (then
    /// cutShort() says where).
    std::optional<RawChunk> Next() {
        if (offset_ == bytes_.size()) {
            return std::nullopt;
        }
        // The reader starts at this chunk, so its offsets count from the chunk's kind byte and not
        // from the start of the file.
        ByteReader in(bytes_.substr(offset_));
        std::uint8_t kind = 0;
        std::uint64_t length = 0;
        try {
            kind = in.U8();
            length = in.Varint();
        } catch (const std::out_of_range&) {
            return CutShort();
        }
        const std::size_t headerSize = in.offset();
        // The 4 bytes are the checksum. The length is compared first so that the unsigned
        // subtraction cannot wrap: with 10 bytes left, a length of 12 stops at the first test, and
        // a length of 7 leaves 3, too few for the checksum.
        if (length > in.remaining() || in.remaining() - length < 4) {
            return CutShort();
        }
        const std::string_view payload = in.Raw(static_cast<std::size_t>(length));
        const std::uint32_t crc = in.U32();
        if (Crc32(bytes_.substr(offset_, headerSize + payload.size())) != crc) {
            throw ReplayFileError(fmt::format(
                "{0} is damaged: the chunk at byte {1} does not match its checksum", name_, offset_));
        }
        // The kind is not checked here; Parse skips the ones it has no case for.
        RawChunk chunk{static_cast<ChunkKind>(kind), payload, offset_};
        // Moves past the kind, length, payload and checksum to the next chunk.
        offset_ += in.offset();
        return chunk;
    }

    bool cutShort() const { return cutShort_; }
    std::size_t offset() const { return offset_; }

private:
    // Leaves offset_ where it is, so offset() names the start of the incomplete chunk in the
    // message.
    std::optional<RawChunk> CutShort() {
        cutShort_ = true;
        return std::nullopt;
    }

    std::string_view bytes_;
    std::size_t offset_;
    const std::string& name_;
    bool cutShort_ = false;
};

} // namespace

Recording ReplayReader::Read(const std::filesystem::path& file) {
    std::string error;
    const auto bytes = Engine::Files::ReadAllText(file, error);
    if (!bytes) {
        throw ReplayFileError(error);
    }
    return Parse(*bytes, file.string());
}

Recording ReplayReader::Parse(std::string_view bytes, const std::string& name) {
    // The 8 bytes of the magic and 2 of the version, so the first chunk starts at byte 10.
    const std::size_t start = ReplayFormat::Magic.size() + 2;
    // Tested apart from the version: a file too short for the magic is no replay, while one with
    // the magic and a missing or half version is cut short.
    if (bytes.size() < ReplayFormat::Magic.size() ||
        bytes.substr(0, ReplayFormat::Magic.size()) != ReplayFormat::Magic) {
        throw ReplayFileError(fmt::format("{0} is not a Tilewarden replay", name));
    }
    if (bytes.size() < start) {
        throw ReplayFileError(fmt::format("{0} is cut short: it ends before the recording starts", name));
    }
    ByteReader versionReader(bytes.substr(ReplayFormat::Magic.size(), 2));
    const std::uint16_t version = versionReader.U16();
    if (version != ReplayFormat::Version) {
        throw ReplayFileError(
            fmt::format("{0} is a replay of format {1}; this game reads format {2} (a newer game wrote it)",
                        name, version, ReplayFormat::Version));
    }

    Recording recording;
    bool haveHeader = false;
    bool haveContent = false;
    bool haveSaves = false;
    ChunkSplitter chunks(bytes, start, name);
    while (const auto chunk = chunks.Next()) {
        // Gives the error back rather than throwing it, so the `throw` stays visible in the
        // handlers below.
        auto damaged = [&](const std::string& why) {
            return ReplayFileError(fmt::format("{0} is damaged: the chunk at byte {1} is unreadable ({2})",
                                               name, chunk->offset, why));
        };
        // Tested before the kind is looked at, so even a chunk of an unknown kind is refused after
        // the end.
        if (recording.end) {
            throw ReplayFileError(fmt::format(
                "{0} is damaged: more follows the end of the recording (byte {1})", name, chunk->offset));
        }
        // The three start chunks may come in any order, but frames and the end need all of them
        // first.
        const bool started = haveHeader && haveContent && haveSaves;
        try {
            ByteReader in(chunk->payload);
            switch (chunk->kind) {
            case ChunkKind::Header:
                // The JSON text is the whole payload, so this case does not use `in`.
                recording.header = ReplayHeader::FromJson(nlohmann::json::parse(chunk->payload));
                haveHeader = true;
                break;
            case ChunkKind::Content:
                recording.content = ContentDigest::Read(in);
                haveContent = true;
                break;
            case ChunkKind::Saves:
                recording.saves = SavedFiles::Read(in);
                haveSaves = true;
                break;
            case ChunkKind::Frames:
                if (!started) {
                    throw std::invalid_argument("frames come before the recording's start");
                }
                ReplayFormat::ReadFrames(chunk->payload, recording);
                break;
            case ChunkKind::End:
                if (!started) {
                    throw std::invalid_argument("the end comes before the recording's start");
                }
                recording.end = ReplayFormat::ReadEnd(chunk->payload);
                // Compares the count in the end chunk with the frames gathered, so frames lost
                // between whole chunks do not go unnoticed.
                if (recording.end->frames != recording.Frames()) {
                    throw std::invalid_argument(fmt::format("the end counts {0} frames, the file holds {1}",
                                                            recording.end->frames, recording.Frames()));
                }
                break;
            default:
                break; // a chunk of a later game that this one does not need
            }
        } catch (const std::out_of_range& e) {
            throw damaged(e.what());
        } catch (const std::invalid_argument& e) {
            throw damaged(e.what());
        } catch (const nlohmann::json::exception&) {
            throw damaged("its header is not JSON");
        }
    }
    // Reached when the chunks run out, whether at a clean border or inside a chunk. Without all
    // three start chunks there is nothing to play, so this throws where a missing end does not.
    if (!haveHeader || !haveContent || !haveSaves) {
        throw ReplayFileError(fmt::format("{0} is cut short: it ends before the recording starts (byte {1})",
                                          name, chunks.offset()));
    }
    if (!recording.end) {
        // The recording stays usable; the text tells a file that breaks off inside a chunk from
        // one that stops at a chunk border.
        recording.cutShort =
            chunks.cutShort() ? fmt::format("the file ends inside a chunk at byte {0}, after frame {1}",
                                            chunks.offset(), recording.Frames())
                              : fmt::format("the file ends after frame {0} without the end of the recording",
                                            recording.Frames());
    }
    return recording;
}

} // namespace Game::Replay
