#pragma once

namespace Engine::DI {

/// The list of types a class can be resolved as besides itself, declared once in the class:
///
///     class ModalsController : public IModalsController, public Engine::DI::IStartable {
///     public:
///         using Interfaces = Engine::DI::Implements<IModalsController, Engine::DI::IStartable>;
///     };
///
/// `AsImplementedInterfaces()` registers a class under every type of its list, and an argument handed to a
/// child scope (`Argument`) is exposed under them too. The list may name base classes as well as interfaces;
/// every entry must be a public base. A class without its own list inherits the list of its base class (which
/// is still correct, only shorter); a class without any list has no interfaces.
template <class... I>
struct Implements {};

template <class T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

} // namespace Engine::DI
