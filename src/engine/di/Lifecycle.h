#pragma once

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Registration.h"

#include <type_traits>

namespace Engine::DI {

/// The entry point calls a scope makes on an object of class T, from the interfaces T derives from.
template <class T>
LifecycleCalls LifecycleOf() {
    LifecycleCalls calls;
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        calls.initialize = [](void* object) {
            static_cast<IInitializable*>(static_cast<T*>(object))->Initialize();
        };
    }
    if constexpr (std::is_base_of_v<IStartable, T>) {
        calls.start = [](void* object) { static_cast<IStartable*>(static_cast<T*>(object))->Start(); };
    }
    if constexpr (std::is_base_of_v<ITickable, T>) {
        calls.tick = [](void* object) { static_cast<ITickable*>(static_cast<T*>(object))->Tick(); };
    }
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        calls.dispose = [](void* object) { static_cast<IDisposable*>(static_cast<T*>(object))->Dispose(); };
    }
    return calls;
}

} // namespace Engine::DI
