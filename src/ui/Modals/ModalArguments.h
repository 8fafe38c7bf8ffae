#pragma once

#include "engine/di/Argument.h"

#include <vector>

namespace Game::UI {

/// The objects a caller hands to a modal: each is resolvable in the modal's own scope by its class and
/// interfaces (types that two arguments share are left out).
using ModalArguments = std::vector<Engine::DI::Argument>;

} // namespace Game::UI
