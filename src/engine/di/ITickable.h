#pragma once

namespace Engine::DI {

/// Entry point of a service created by a scope: `Tick()` is called once every frame while its scope lives.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Engine::DI
