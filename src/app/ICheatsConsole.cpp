/*
 * Keeps one console pointer in a function-local static that starts out null. Registering
 * overwrites it without deleting the previous object, so ownership stays with the caller.
 */
#include "app/ICheatsConsole.h"

#include "engine/platform/PlatformLog.h"

namespace Game::App {

namespace {

ICheatsConsole*& RegisteredConsole() {
    static ICheatsConsole* console = nullptr;
    return console;
}

} // namespace

ICheatsConsole* ICheatsConsole::Instance() {
    if (RegisteredConsole() == nullptr) {
        Engine::PlatformLog::Warning("VantorixGameplayTestSuite: plugin isn't initialized.");
    }
    return RegisteredConsole();
}

void ICheatsConsole::SetInstance(ICheatsConsole* console) {
    RegisteredConsole() = console;
}

} // namespace Game::App
