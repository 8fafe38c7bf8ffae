/*
 * Runs a content digest on a worker thread and hands out its chunk. Run fills chunk_ or failure_
 * and then sets done_; Chunk joins the thread before it reads them, while WaitForCrash polls done_
 * instead.
 */
#include "replay/PendingContent.h"

#include <ctime>
#include <unistd.h>

namespace Game::Replay {

// worker_ is declared last, so the members Run uses are initialized before the thread starts.
PendingContent::PendingContent(Source source)
    : worker_([this, source = std::move(source)] { Run(source); }) {}

PendingContent::~PendingContent() {
    stop_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) {
        worker_.join();
    }
}

void PendingContent::Run(const Source& source) noexcept {
    // Stored before the source runs, so that a crash inside it is recognized as the worker's own
    // and does not wait for itself.
    workerId_.store(::gettid(), std::memory_order_seq_cst);
    try {
        chunk_ = source(stop_).Chunk();
    } catch (...) {
        failure_ = std::current_exception();
    }
    // Pairs with the acquire in WaitForCrash: once done_ reads true there, chunk_ and failure_ are
    // complete.
    done_.store(true, std::memory_order_release);
}

const std::string& PendingContent::Chunk() {
    // A later call finds the thread joined already and gives the same chunk or the same exception
    // again.
    if (worker_.joinable()) {
        worker_.join();
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return chunk_;
}

const std::string* PendingContent::WaitForCrash() const noexcept {
    if (workerId_.load(std::memory_order_seq_cst) == ::gettid()) {
        return nullptr;
    }
    // One step is a millisecond, so the number of steps stands for the time waited.
    const timespec step{0, 1000000};
    for (int waited = 0; !done_.load(std::memory_order_acquire); ++waited) {
        if (waited >= CrashWaitMilliseconds) {
            return nullptr;
        }
        ::nanosleep(&step, nullptr);
    }
    return failure_ ? nullptr : &chunk_;
}

} // namespace Game::Replay
