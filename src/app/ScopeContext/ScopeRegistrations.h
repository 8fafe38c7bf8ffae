#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Implements.h"

namespace Game::App {

/// A plain controller of a scope: one object per scope, created on first resolution (or at the build
/// when it is an entry point), resolved as every type of its `Interfaces` list and as its own class.
template <class T>
Engine::DI::RegistrationBuilder<T> RegisterController(Engine::DI::ContainerBuilder& builder) {
    auto registration = builder.Register<T>();
    registration.AsImplementedInterfaces().AsSelf();
    return registration;
}

/// A plain controller reached only through its interfaces: resolving its own class fails, so nothing can
/// depend on the implementation.
template <class T>
Engine::DI::RegistrationBuilder<T> RegisterInterfacesOnly(Engine::DI::ContainerBuilder& builder) {
    static_assert(Engine::DI::DeclaresInterfaces<T>,
                  "a service registered under its interfaces only needs an Interfaces list");
    auto registration = builder.Register<T>();
    registration.AsImplementedInterfaces();
    return registration;
}

/// A component that already exists in the scope's scene: resolved as its interfaces and its own class.
template <class T>
Engine::DI::RegistrationBuilder<T> RegisterSceneComponent(Engine::DI::ContainerBuilder& builder,
                                                          T* component) {
    auto registration = builder.RegisterComponent(component);
    registration.AsImplementedInterfaces().AsSelf();
    return registration;
}

} // namespace Game::App
