#pragma once

namespace Game::Camera {

/// The kind of view a camera area serves. The game asks only for `Battle` and `Merge`.
enum class CameraMoveAreaType : int {
    Unknown = 0,
    Battle = 1,
    Merge = 2,
    Tycoon = 3,
};

} // namespace Game::Camera
