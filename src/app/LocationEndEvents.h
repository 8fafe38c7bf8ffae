#pragma once

#include "engine/core/Event.h"

namespace Engine::DI {
class Container;
}

namespace Game::App {

/// The battle's three location events as the location flow listens to them: the run is done, the run
/// failed, the player leaves the end popup (with whether the last wave was won). Taken from the battle
/// controller of a scope; every pointer is null when the scope has no battle.
struct LocationEndEvents {
    Engine::Event<>* onLocationDone = nullptr;
    Engine::Event<>* onLocationFail = nullptr;
    Engine::Event<bool>* onLocationExit = nullptr;

    static LocationEndEvents Of(Engine::DI::Container& container);
};

} // namespace Game::App
