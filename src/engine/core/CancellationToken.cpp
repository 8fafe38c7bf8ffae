/*
 * Implements the two ends of a shared flag and message: a source sets them once, and its tokens
 * read them or throw.
 */
#include "engine/core/CancellationToken.h"

namespace Engine {

const std::string& CancellationToken::Message() const {
    // Gives a default token, which has no state, a string to return by reference.
    static const std::string none;
    return state_ ? state_->message : none;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled(state_->message);
    }
}

void CancellationSource::Cancel(std::string message) {
    if (state_->canceled) {
        return;
    }
    state_->canceled = true;
    state_->message = std::move(message);
}

} // namespace Engine
