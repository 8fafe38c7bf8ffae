#pragma once

namespace Engine::DI {

/// How many objects a registration makes.
enum class Lifetime {
    Singleton, ///< One object per scope that holds the registration, created on first resolution.
    Transient, ///< A new object on every resolution, owned by the scope until it ends.
};

} // namespace Engine::DI
