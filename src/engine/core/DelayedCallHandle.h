#pragma once

#include <memory>

namespace Engine {

namespace Detail {
struct DelayedCallState {
    bool canceled = false;
    bool fired = false;
};
} // namespace Detail

/// Names one delayed call; Cancel() keeps it from firing. A default handle names nothing.
class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::shared_ptr<Detail::DelayedCallState> state) : state_(std::move(state)) {}

    void Cancel() const {
        if (state_) {
            state_->canceled = true;
        }
    }
    /// Neither fired nor cancelled yet (false for a default handle, and once the runtime ended).
    bool IsPending() const { return state_ && !state_->canceled && !state_->fired; }
    bool HasFired() const { return state_ && state_->fired; }

private:
    std::shared_ptr<Detail::DelayedCallState> state_;
};

} // namespace Engine
