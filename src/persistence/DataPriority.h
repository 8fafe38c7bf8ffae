#pragma once

namespace Game::Persistence {

/// Who asks for a reset; records that reset themselves may keep more or less depending on it.
enum class DataPriority : int { App = -4096, User = 0, Company = 4096 };

} // namespace Game::Persistence
