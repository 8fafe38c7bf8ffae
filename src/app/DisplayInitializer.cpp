/*
 * Hands the application the frame rate that the window loop paces by.
 */
#include "app/DisplayInitializer.h"

#include "engine/platform/Application.h"

namespace Game::App {

void DisplayInitializer::Awake() {
    Engine::Application::SetTargetFrameRate(FrameRate);
}

} // namespace Game::App
