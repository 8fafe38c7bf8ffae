#include "ui/Modals/ModalsController.h"

#include "ui/Modals/CanvasModal.h"

namespace Game::UI {

// The game's modals are canvas modals; building the controller for them here checks the template once.
template class ModalsController<CanvasModal>;

} // namespace Game::UI
