#include "engine/di/RootScope.h"

#include "engine/core/Runtime.h"

namespace Engine::DI {

std::shared_ptr<Container> RootScope::Build(Runtime& runtime,
                                            const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    // Installed by the first build callback, so copies made by services built during the build are
    // injected from this scope too; uninstalled when the scope ends, a failed build included.
    builder.RegisterBuildCallback([&runtime](Container& scope) {
        runtime.SetObjectInjector(&scope);
        scope.AddDisposeAction([&runtime, &scope] {
            if (Runtime::Current() == &runtime && runtime.objectInjector() == &scope) {
                runtime.SetObjectInjector(nullptr);
            }
        });
    });
    if (configure) {
        configure(builder);
    }
    return builder.Build();
}

Container* RootScope::Find(const Runtime& runtime) {
    return dynamic_cast<Container*>(runtime.objectInjector());
}

} // namespace Engine::DI
