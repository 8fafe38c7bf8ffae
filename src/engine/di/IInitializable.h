#pragma once

namespace Engine::DI {

/// Entry point of a service created by a scope: `Initialize()` is called once, right after its scope is
/// built.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Engine::DI
