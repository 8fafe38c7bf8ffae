#pragma once

#include "engine/core/Template.h"
#include "ui/Modals/ComponentType.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Game::UI {

/// The modal window templates of the game and their drawing orders (a data asset of the root scope).
/// A component class that sits on the root of exactly one template names that template, so a modal can
/// be asked for by its content class.
class ModalsInfo {
public:
    static constexpr const char* ClassName = "ModalsInfo";

    /// Opened when the modals controller starts; may be empty.
    std::shared_ptr<const Engine::Template> initialModalPrefab;
    std::vector<std::shared_ptr<const Engine::Template>> modalPrefabs;
    /// Drawing order of the lowest modal, and the step between stacked ones.
    int modalsOrderMin = 1000;
    int modalsOrderDelta = 100;

    /// Works out which template each unique root component class belongs to, by building every template
    /// once on an inactive object (nothing of it wakes) and listing the components of its root. Runs by
    /// itself on the first lookup; call it again after changing `modalPrefabs`. Needs a running engine.
    void Enable();

    /// The template whose root has the only component of `componentType`; nullptr when no template or
    /// more than one has such a component.
    std::shared_ptr<const Engine::Template> TryGet(const ComponentType& componentType);
    bool TryGet(const ComponentType& componentType, std::shared_ptr<const Engine::Template>& modalPrefab);

private:
    std::optional<std::map<std::type_index, std::shared_ptr<const Engine::Template>>> uniqueBehaviouredModals;
};

} // namespace Game::UI
