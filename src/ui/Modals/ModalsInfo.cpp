/*
 * Builds an index from root component class to modal template and answers lookups from it. Enable
 * probes the listed templates one by one, counts the classes found and keeps those counted once.
 * TryGet runs Enable when there is no index yet, so changes to the list after that need another
 * Enable.
 */
#include "ui/Modals/ModalsInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <exception>
#include <fmt/format.h>
#include <string>

namespace Game::UI {

namespace {

/// The classes of the components on the root of a copy of `modalPrefab` (Transform included). The copy
/// is built on an inactive object, so none of its components wakes, and destroyed right away.
std::vector<std::type_index> RootComponentTypes(const Engine::Template& modalPrefab) {
    std::vector<std::type_index> types;
    Engine::GameObject& probe = Engine::GameObject::Create(modalPrefab.name);
    probe.SetActive(false);
    try {
        if (modalPrefab.build) {
            modalPrefab.build(probe);
        }
        for (const Engine::Component* component : probe.GetComponents<Engine::Component>()) {
            types.emplace_back(typeid(*component));
        }
    } catch (const std::exception& error) {
        Engine::PlatformLog::ClassMessage(Engine::LogType::Exception, ModalsInfo::ClassName,
                                          fmt::format("building '{0}': {1}", modalPrefab.name, error.what()));
        // A template that fails to build adds no classes at all, so a half-built root cannot
        // affect the counts of the others.
        types.clear();
    }
    Engine::DestroyImmediate(probe);
    return types;
}

} // namespace

void ModalsInfo::Enable() {
    // Without a running engine the index is left unset rather than empty, so a later TryGet tries
    // to build it again.
    if (Engine::Runtime::Current() == nullptr) {
        uniqueBehaviouredModals.reset();
        return;
    }
    std::vector<std::vector<std::type_index>> typesPerPrefab;
    std::map<std::type_index, int> counts;
    for (const auto& prefab : modalPrefabs) {
        // A null entry still gets an empty list, which keeps both vectors in step for the shared
        // index below.
        typesPerPrefab.push_back(prefab ? RootComponentTypes(*prefab) : std::vector<std::type_index>{});
        for (const std::type_index& type : typesPerPrefab.back()) {
            ++counts[type];
        }
    }
    uniqueBehaviouredModals.emplace();
    for (std::size_t index = 0; index < modalPrefabs.size(); ++index) {
        for (const std::type_index& type : typesPerPrefab[index]) {
            // With roots {Transform, Shop} and {Transform, Settings}, Transform counts 2 and is
            // left out, while the other two count 1 and each name their template.
            if (counts[type] == 1) {
                (*uniqueBehaviouredModals)[type] = modalPrefabs[index];
            }
        }
    }
}

std::shared_ptr<const Engine::Template> ModalsInfo::TryGet(const ComponentType& componentType) {
    if (!uniqueBehaviouredModals) {
        Enable();
    }
    if (!uniqueBehaviouredModals) {
        return nullptr;
    }
    const auto found = uniqueBehaviouredModals->find(componentType.Type());
    return found == uniqueBehaviouredModals->end() ? nullptr : found->second;
}

bool ModalsInfo::TryGet(const ComponentType& componentType,
                        std::shared_ptr<const Engine::Template>& modalPrefab) {
    modalPrefab = TryGet(componentType);
    return modalPrefab != nullptr;
}

} // namespace Game::UI
