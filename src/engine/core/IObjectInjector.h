#pragma once

namespace Engine {

class GameObject;

/// Gives collaborators to the components of a freshly built object before any of them wakes. A
/// dependency-injection scope implements it and installs itself on a scene or on the runtime.
class IObjectInjector {
public:
    virtual ~IObjectInjector() = default;
    virtual void InjectGameObject(GameObject& root) = 0;
};

} // namespace Engine
