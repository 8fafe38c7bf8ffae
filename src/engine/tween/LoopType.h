#pragma once

namespace Engine {

/// How a tween plays its second and later loops.
enum class LoopType {
    Restart,     ///< Every loop plays from the start value to the end value.
    Yoyo,        ///< Every second loop plays backwards, so the value goes back and forth.
    Incremental, ///< Every loop continues from where the previous one ended, by the same change.
};

} // namespace Engine
