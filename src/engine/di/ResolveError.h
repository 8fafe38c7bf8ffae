#pragma once

#include <stdexcept>

namespace Engine::DI {

/// Thrown when a scope cannot provide what was asked: no registration, a registration only under other
/// types, a circular construction, a missing parameter, a scene component that no longer exists.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine::DI
