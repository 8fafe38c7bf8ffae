#pragma once

namespace Engine {

/// Which clock a delay runs on: game time follows the time scale, unscaled time does not.
enum class TimeKind { Game, Unscaled };

} // namespace Engine
