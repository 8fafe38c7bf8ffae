#pragma once

#include "replay/Recording.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Replay {

class PendingContent;

/// Builds a replay file as the run goes. The start (header, content digest, saved files) is written at
/// once; frames and their events gather in an open chunk that Flush closes (the recorder does so once a
/// second), and Finish writes the end. Everything closed is kept in memory and, when a file was given,
/// appended to it at once, so a killed run leaves a file that replays up to its last closed chunk.
///
/// The content digest may still be in the making (PendingContent): the start is then completed by the
/// first call that reads or writes the file's bytes, which waits for it; frames and chunks are gathered
/// meanwhile, and a run whose recording is never written does not wait for it at all.
///
/// For a crash, the bytes so far and the open chunk (encoded again whenever a frame or an event is
/// added, so it holds the frame being run) can be written from a signal handler: WriteForCrash uses only
/// calls that are safe there (it waits for a pending digest).
class ReplayWriter {
public:
    ReplayWriter(const ReplayHeader& header, const ContentDigest& content,
                 const std::vector<SavedFile>& saves);
    /// A writer whose content digest is still being taken by `content`.
    static std::unique_ptr<ReplayWriter> WithPendingContent(const ReplayHeader& header,
                                                            std::unique_ptr<PendingContent> content,
                                                            const std::vector<SavedFile>& saves);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    /// Also writes the recording into `file` (replacing it) from now on; the error text when it cannot.
    std::optional<std::string> MirrorTo(const std::filesystem::path& file);
    /// The error of the last failed write to the file given to MirrorTo, if any (reported once).
    std::optional<std::string> TakeMirrorError();

    /// Starts the next frame, lasting `seconds`; its number is frames() afterwards.
    void BeginFrame(float seconds);
    /// Adds an event of the current frame (its frame number is set to it).
    void Add(RecordedEvent event);
    /// Closes the open chunk, if it holds any frame.
    void Flush();
    /// Flushes and writes the end; nothing can be added afterwards.
    void Finish(ReplayEnd end);

    std::uint64_t frames() const { return firstOpenFrame_ - 1 + openTimes_.size(); }
    bool finished() const { return finished_; }
    /// Every closed chunk so far, from the file's start.
    const std::string& bytes() const;
    /// bytes() followed by the open chunk: a file that replays up to the last frame begun.
    std::string Snapshot() const;

    /// Writes Snapshot() to a new file `file` (refusing to replace one); the error text when it cannot.
    std::optional<std::string> WriteNew(const std::filesystem::path& file) const;
    /// The same from a signal handler: creates `file` and writes the bytes with plain system calls. False
    /// when the writer was being changed at that moment or the file cannot be written.
    bool WriteForCrash(const char* file) const noexcept;

private:
    struct Pending {};
    ReplayWriter(Pending, const ReplayHeader& header, std::unique_ptr<PendingContent> content,
                 const std::vector<SavedFile>& saves);
    /// Puts the content digest and the saved files behind the header once the digest is there.
    void CompleteStart() const;
    void Append(const std::string& chunk);
    void EncodeOpenChunk();

    /// Closed chunks from the file's start; while the content digest is pending, the magic and the header
    /// (headSize_ bytes) followed by the chunks closed so far, the digest and the saves to go between.
    mutable std::string bytes_;
    std::size_t headSize_ = 0;
    mutable std::unique_ptr<PendingContent> pendingContent_;
    mutable std::string pendingSaves_;              ///< The saves chunk while the content digest is pending.
    mutable std::atomic<bool> startComplete_{true}; ///< False while the content digest is pending.
    std::string openChunk_;                         ///< The open chunk as it would be closed now.
    std::uint64_t firstOpenFrame_ = 1;
    std::vector<float> openTimes_;
    std::vector<RecordedEvent> openEvents_;
    bool finished_ = false;
    int mirror_ = -1;
    std::filesystem::path mirrorPath_;
    std::optional<std::string> mirrorError_;
    bool mirrorFailed_ = false;
    mutable std::atomic<bool> stable_{true}; ///< False while bytes_ or openChunk_ change.
};

} // namespace Game::Replay
