#pragma once

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

#include <functional>
#include <memory>

namespace Engine {
class Runtime;
}

namespace Engine::DI {

/// The run-wide scope: built once at start-up, it is the runtime's object injector (copies made where no
/// scene scope is installed are injected from it) and the default parent of every scene scope. It stops
/// being the injector when it ends; the caller owns it and must end it before the runtime ends.
class RootScope {
public:
    static std::shared_ptr<Container> Build(Runtime& runtime,
                                            const std::function<void(ContainerBuilder&)>& configure);

    /// The run-wide scope of `runtime`, or nullptr when none is installed.
    static Container* Find(const Runtime& runtime);
};

} // namespace Engine::DI
