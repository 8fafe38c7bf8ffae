/*
 * Builds a replay file in memory while a run goes on and can copy it to disk at several points.
 * BeginFrame and Add collect the open frames, Flush turns them into a closed chunk in bytes_, and
 * Finish adds the end. The open frames are also kept encoded in openChunk_, so that WriteForCrash
 * has no encoding to do. stable_ is false while these buffers change, and WriteForCrash gives up
 * if it finds it so.
 */
#include "replay/ReplayWriter.h"

#include "replay/ByteWriter.h"
#include "replay/PendingContent.h"
#include "replay/ReplayFormat.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <utility>

namespace Game::Replay {
namespace {

using ReplayFormat::ChunkKind;

/// Writes all of `size` bytes; false on an error.
bool WriteAll(int fd, const char* data, std::size_t size) noexcept {
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

/// Marks a writer as changing for as long as it lives.
class Changing {
public:
    explicit Changing(std::atomic<bool>& stable) : stable_(stable) {
        stable_.store(false, std::memory_order_seq_cst);
    }
    ~Changing() { stable_.store(true, std::memory_order_seq_cst); }
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;

private:
    std::atomic<bool>& stable_;
};

/// The file's magic and its header chunk.
std::string HeadChunks(const ReplayHeader& header) {
    return ReplayFormat::FileStart() + ReplayFormat::Chunk(ChunkKind::Header, header.ToJson().dump());
}

std::string SavesChunk(const std::vector<SavedFile>& saves) {
    ByteWriter payload;
    SavedFiles::Write(saves, payload);
    return ReplayFormat::Chunk(ChunkKind::Saves, payload.bytes());
}

} // namespace

ReplayWriter::ReplayWriter(const ReplayHeader& header, const ContentDigest& content,
                           const std::vector<SavedFile>& saves) {
    bytes_ = HeadChunks(header) + content.Chunk() + SavesChunk(saves);
}

std::unique_ptr<ReplayWriter> ReplayWriter::WithPendingContent(const ReplayHeader& header,
                                                               std::unique_ptr<PendingContent> content,
                                                               const std::vector<SavedFile>& saves) {
    // Taking the other constructor here means that a writer with a pending start has a non-null
    // pendingContent_, which CompleteStart and WriteForCrash dereference.
    if (!content) { // no digest in the making: the empty one, as with a default digest
        return std::make_unique<ReplayWriter>(header, ContentDigest{}, saves);
    }
    return std::unique_ptr<ReplayWriter>(new ReplayWriter(Pending{}, header, std::move(content), saves));
}

// headSize_ takes the length of bytes_, so the class must declare bytes_ before it: members are
// initialised in the order of declaration.
ReplayWriter::ReplayWriter(Pending, const ReplayHeader& header, std::unique_ptr<PendingContent> content,
                           const std::vector<SavedFile>& saves)
    : bytes_(HeadChunks(header)), headSize_(bytes_.size()), pendingContent_(std::move(content)),
      pendingSaves_(SavesChunk(saves)), startComplete_(false) {}

ReplayWriter::~ReplayWriter() {
    if (mirror_ >= 0) {
        ::close(mirror_);
    }
}

void ReplayWriter::CompleteStart() const {
    if (startComplete_.load(std::memory_order_seq_cst)) {
        return;
    }
    // Fetched before the buffers are marked as changing, which keeps the time in which
    // WriteForCrash must refuse short.
    const std::string& content = pendingContent_->Chunk();
    {
        Changing changing(stable_);
        // Frames may have been closed before the digest was ready, so bytes_ can be head, frames.
        // Inserting at headSize_ makes it head, content, saves, frames, the order Parse needs.
        bytes_.insert(headSize_, content + pendingSaves_);
        startComplete_.store(true, std::memory_order_seq_cst);
    }
    // Cleared after startComplete_ is set, because WriteForCrash reads both while it is false.
    pendingSaves_.clear();
    pendingContent_.reset();
}

const std::string& ReplayWriter::bytes() const {
    CompleteStart();
    return bytes_;
}

// Copies the closed chunks so far; open frames reach the file with the next Flush. An earlier
// mirror is closed after the new file has been written, so a failure leaves it in use.
std::optional<std::string> ReplayWriter::MirrorTo(const std::filesystem::path& file) {
    CompleteStart();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fmt::format("cannot write the replay to '{0}': {1}", file.string(), std::strerror(errno));
    }
    if (!WriteAll(fd, bytes_.data(), bytes_.size())) {
        // The message is made before close, which may change errno.
        const std::string error =
            fmt::format("cannot write the replay to '{0}': {1}", file.string(), std::strerror(errno));
        ::close(fd);
        return error;
    }
    if (mirror_ >= 0) {
        ::close(mirror_);
    }
    mirror_ = fd;
    mirrorPath_ = file;
    return std::nullopt;
}

std::optional<std::string> ReplayWriter::TakeMirrorError() {
    return std::exchange(mirrorError_, std::nullopt);
}

// The chunk joins bytes_ and openChunk_ is emptied within one change; otherwise a crash in between
// could write the same frames twice.
void ReplayWriter::Append(const std::string& chunk) {
    {
        Changing changing(stable_);
        bytes_ += chunk;
        openChunk_.clear();
    }
    // Outside the change, so a slow disk does not keep WriteForCrash out. After a failure nothing
    // more is written, as a later chunk could land behind half of this one.
    if (mirror_ >= 0 && !mirrorFailed_ && !WriteAll(mirror_, chunk.data(), chunk.size())) {
        mirrorFailed_ = true;
        mirrorError_ = fmt::format("the replay '{0}' could not be written on: {1}; it ends at frame {2}",
                                   mirrorPath_.string(), std::strerror(errno), frames());
    }
}

// Encodes the whole open chunk again for each new frame or event, so the cost grows until the next
// Flush.
void ReplayWriter::EncodeOpenChunk() {
    std::string chunk =
        openTimes_.empty()
            ? std::string()
            : ReplayFormat::Chunk(ChunkKind::Frames,
                                  ReplayFormat::FramesPayload(firstOpenFrame_, openTimes_, openEvents_));
    // Encoding is done by now and the swap just exchanges buffers. `changing` is destroyed before
    // `chunk`, so the old buffer is freed after the change is over.
    Changing changing(stable_);
    openChunk_.swap(chunk);
}

void ReplayWriter::BeginFrame(float seconds) {
    if (finished_) {
        return;
    }
    openTimes_.push_back(seconds);
    EncodeOpenChunk();
}

// An event needs an open frame: before the first BeginFrame, or after a Flush with no new frame,
// it is dropped.
void ReplayWriter::Add(RecordedEvent event) {
    if (finished_ || openTimes_.empty()) {
        return;
    }
    // Replaces whatever frame number the caller set.
    event.frame = frames();
    openEvents_.push_back(event);
    EncodeOpenChunk();
}

void ReplayWriter::Flush() {
    if (finished_ || openTimes_.empty()) {
        return;
    }
    const std::string chunk = ReplayFormat::Chunk(
        ChunkKind::Frames, ReplayFormat::FramesPayload(firstOpenFrame_, openTimes_, openEvents_));
    // Moves on by the frames just closed: 60 frames from frame 1 make the next chunk start at 61,
    // as ReadFrames demands. openChunk_ still holds the closed frames until Append takes over.
    firstOpenFrame_ += openTimes_.size();
    openTimes_.clear();
    openEvents_.clear();
    Append(chunk);
}

void ReplayWriter::Finish(ReplayEnd end) {
    if (finished_) {
        return;
    }
    // Must come before finished_ is set, since Flush does nothing afterwards, and before the end
    // chunk, since the reader refuses chunks behind it.
    Flush();
    // The caller's count is replaced, because Parse compares this number with the frames in the
    // file.
    end.frames = frames();
    Append(ReplayFormat::Chunk(ChunkKind::End, ReplayFormat::EndPayload(end)));
    finished_ = true;
    if (mirror_ >= 0) {
        ::fsync(mirror_);
    }
}

// Adds the open frames to a copy, so the recording itself goes on unchanged.
std::string ReplayWriter::Snapshot() const {
    CompleteStart();
    if (openTimes_.empty()) {
        return bytes_;
    }
    return bytes_ + ReplayFormat::Chunk(ChunkKind::Frames, ReplayFormat::FramesPayload(
                                                               firstOpenFrame_, openTimes_, openEvents_));
}

std::optional<std::string> ReplayWriter::WriteNew(const std::filesystem::path& file) const {
    const std::string bytes = Snapshot();
    // O_EXCL makes the call fail if the file exists, so an earlier replay is not overwritten.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fmt::format("cannot write the replay to '{0}': {1}", file.string(), std::strerror(errno));
    }
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved because close may change errno before the message is made.
    const int error = errno;
    ::close(fd);
    if (!written) {
        return fmt::format("cannot write the replay to '{0}': {1}", file.string(), std::strerror(error));
    }
    return std::nullopt;
}

// Uses open, write and close on buffers encoded beforehand, as a signal handler must not allocate.
// If the signal broke into a change, the interrupted code cannot finish it meanwhile, so this
// returns false rather than wait.
bool ReplayWriter::WriteForCrash(const char* file) const noexcept {
    if (!stable_.load(std::memory_order_seq_cst)) {
        return false;
    }
    // Before the start is complete the digest (once the worker has it) and the saves go between the
    // header and the closed chunks.
    const bool complete = startComplete_.load(std::memory_order_seq_cst);
    const std::string* content = complete ? nullptr : pendingContent_->WaitForCrash();
    if (!complete && content == nullptr) {
        return false;
    }
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool written = true;
    if (complete) {
        written = WriteAll(fd, bytes_.data(), bytes_.size());
    } else {
        // Writes in pieces the same order that CompleteStart would produce, without touching
        // bytes_.
        written = WriteAll(fd, bytes_.data(), headSize_) && WriteAll(fd, content->data(), content->size()) &&
                  WriteAll(fd, pendingSaves_.data(), pendingSaves_.size()) &&
                  WriteAll(fd, bytes_.data() + headSize_, bytes_.size() - headSize_);
    }
    // The open frames come last, following the closed chunks; an empty openChunk_ writes nothing.
    written = written && WriteAll(fd, openChunk_.data(), openChunk_.size());
    ::close(fd);
    return written;
}

} // namespace Game::Replay
