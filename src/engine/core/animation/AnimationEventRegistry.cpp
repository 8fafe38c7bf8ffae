/*
 * Holds one program-wide list of names, types and handlers. Dispatch offers each live component to
 * the entries of the requested name, and the handler itself decides by dynamic_cast whether the
 * component fits, so the stored type serves only to spot duplicates.
 */
#include "engine/core/animation/AnimationEventRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::string functionName;
    std::type_index type;
    AnimationEventRegistry::Handler handler;
};

// Built on first use, so registrations made during static initialization do not depend on the
// order of source files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void AnimationEventRegistry::Add(std::string functionName, std::type_index type, Handler handler) {
    for (const Entry& entry : Entries()) {
        if (entry.functionName == functionName && entry.type == type) {
            return;
        }
    }
    Entries().push_back({std::move(functionName), type, std::move(handler)});
}

int AnimationEventRegistry::Dispatch(GameObject& object, std::string_view functionName) {
    int received = 0;
    // A handler may add components or registrations; work on copies.
    const std::vector<Entry> entries = Entries();
    for (Component* component : object.GetComponents<Component>()) {
        const Ref<Component> alive(component);
        for (const Entry& entry : entries) {
            // Checked again before each entry, since the previous handler may have destroyed this
            // very component.
            if (!alive || alive->IsMarkedForDestroy()) {
                break;
            }
            if (entry.functionName == functionName && entry.handler(*component)) {
                ++received;
            }
        }
    }
    return received;
}

void AnimationEventRegistry::Clear() {
    Entries().clear();
}

} // namespace Engine
