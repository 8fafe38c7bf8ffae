#pragma once

namespace Engine::DI {

/// Entry point of a service created by a scope: `Start()` is called once, before the first frame after its
/// scope is built.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

} // namespace Engine::DI
