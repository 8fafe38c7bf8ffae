/*
 * Keeps one process-wide pointer to the current console, without owning it, behind the static
 * accessors.
 */
#include "testsuite/ICheatsConsole.h"

#include "engine/platform/PlatformLog.h"

namespace Game::TestSuite {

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

ICheatsConsole* ICheatsConsole::Registered() {
    return RegisteredConsole();
}

void ICheatsConsole::SetInstance(ICheatsConsole* console) {
    RegisteredConsole() = console;
}

void ICheatsConsole::ClearInstance(const ICheatsConsole* console) {
    // A console that goes late must not unregister its successor: if B registered after A,
    // clearing A leaves B in place.
    if (RegisteredConsole() == console) {
        RegisteredConsole() = nullptr;
    }
}

} // namespace Game::TestSuite
