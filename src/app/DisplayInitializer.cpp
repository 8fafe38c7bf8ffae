#include "app/DisplayInitializer.h"

#include "engine/platform/Application.h"

namespace Game::Core::Controller {

void DisplayInitializer::Awake() {
    Engine::Application::SetTargetFrameRate(FrameRate);
}

} // namespace Game::Core::Controller
