#pragma once

namespace Engine::DI {

/// Entry point of a service created by a scope: `Dispose()` is called once, when its scope ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine::DI
