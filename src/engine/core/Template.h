#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;

/// Builds the components and children of a template's copy onto its root object.
using TemplateBuilder = std::function<void(GameObject& root)>;

/// A named template (prefab): Instantiate makes copies of it by running its builder on a new root.
struct Template {
    std::string name;
    TemplateBuilder build;
};

} // namespace Engine
