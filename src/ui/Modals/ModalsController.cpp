#include "ui/Modals/ModalsController.h"

#include "ui/Modals/CanvasModal.h"

namespace Core::Modals::Controller {

// The game's modals are canvas modals; building the controller for them here checks the template once.
template class ModalsController<UI::CanvasModal>;

} // namespace Core::Modals::Controller
