#pragma once

#include "engine/core/OperationCanceled.h"

#include <memory>
#include <string>

namespace Engine {

namespace Detail {
struct CancellationState {
    bool canceled = false;
    std::string message;
};
} // namespace Detail

/// The watching side of a cancellation: tasks that take one as a parameter throw OperationCanceled at
/// their next await after the source was cancelled. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    /// The message given to Cancel; empty while not cancelled.
    const std::string& Message() const;
    /// Throws OperationCanceled with the message when cancelled.
    void ThrowIfCancellationRequested() const;
    /// False for a default token, which no source can cancel.
    bool CanBeCanceled() const { return state_ != nullptr; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> state_;
};

/// The cancelling side: hands out tokens and cancels them all at once. Copies share the same state.
class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    /// Cancels every token of this source; the first message is kept, later calls change nothing.
    void Cancel(std::string message = "The operation was canceled.");
    bool IsCancellationRequested() const { return state_->canceled; }

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Engine
