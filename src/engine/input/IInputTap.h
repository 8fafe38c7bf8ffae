#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace Engine {

/// Sees the input of every frame before the event system dispatches it, and may change it: a recorder
/// keeps a copy, a replay puts the recorded input in place of the live one.
class IInputTap {
public:
    virtual ~IInputTap() = default;

    /// Called at the start of every Input phase, also when nothing was queued, with the input queued
    /// since the last one in order; what `inputs` holds afterwards is dispatched.
    virtual void OnFrameInput(std::vector<InputEvent>& inputs) = 0;
};

} // namespace Engine
