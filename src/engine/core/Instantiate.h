#pragma once

#include "engine/core/Template.h"
#include "engine/core/Templates.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class IObjectInjector;
class Transform;

/// Where and how a copy is made; every field is optional.
struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position;    ///< World position of the copy's root; else the template's own.
    std::optional<Quaternion> rotation; ///< World rotation of the copy's root; else the template's own.
    /// Injects the copy instead of the scene's or runtime's injector.
    IObjectInjector* injector = nullptr;
};

/// Builds a copy of `source` in the parent's scene (else the active scene): a new root named after the
/// template, the builder, the placement, then the injector (the given one, else the scene's, else the
/// runtime's), and only then Awake/OnEnable of every component of the copy. Returns nullptr (after logging
/// the reason) without a runtime, or when the builder or the injector throws: the half-made copy is
/// removed before any of its components woke.
GameObject* Instantiate(const Template& source, const InstantiateOptions& options = {});
/// The same for the registered template `templateName`; nullptr (after logging an error) when absent.
GameObject* Instantiate(std::string_view templateName, const InstantiateOptions& options = {});

inline GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return Instantiate(templateName, InstantiateOptions{parent, position, rotation, nullptr});
}
inline GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return Instantiate(source, InstantiateOptions{parent, position, rotation, nullptr});
}
inline GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return Instantiate(templateName, InstantiateOptions{parent, std::nullopt, std::nullopt, nullptr});
}

} // namespace Engine
