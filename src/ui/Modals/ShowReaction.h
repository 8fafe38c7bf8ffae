#pragma once

#include "engine/core/Event.h"

namespace Game::UI {

class IModal;

/// Called when a modal that carries a TComponent is shown, with the modal and that component. Made from
/// a lambda, or from (target, member function) so that the same pair forgets it again.
template <class TComponent>
using ShowReaction = Engine::Listener<IModal*, TComponent*>;

} // namespace Game::UI
