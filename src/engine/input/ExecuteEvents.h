#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformLog.h"

#include <exception>
#include <vector>

namespace Engine {

/// Finds and calls the handlers of one interface on scene objects.
class ExecuteEvents {
public:
    /// Whether `object` has an enabled component (in an active object) implementing Handler.
    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        for (Handler* handler : object.GetComponents<Handler>()) {
            if (IsLive(handler)) {
                return true;
            }
        }
        return false;
    }

    /// `object` or its nearest parent that can handle Handler; empty when none can.
    template <class Handler>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& object) {
        for (Transform* current = object ? &object->transform() : nullptr; current != nullptr;
             current = current->parent()) {
            if (CanHandle<Handler>(current->gameObject())) {
                return Ref<GameObject>(current->gameObject());
            }
        }
        return {};
    }

    /// Calls `call(handler)` on every live Handler of `object`; true when at least one was called. The
    /// handlers are collected first as handles, so one that destroys another is safe. An exception from
    /// a handler is logged and the other handlers still run.
    template <class Handler, class Call>
    static bool Execute(const Ref<GameObject>& object, Call&& call) {
        if (!object) {
            return false;
        }
        std::vector<Ref<Component>> targets;
        for (Handler* handler : object->GetComponents<Handler>()) {
            if (IsLive(handler)) {
                targets.emplace_back(dynamic_cast<Component*>(handler));
            }
        }
        bool any = false;
        for (const Ref<Component>& target : targets) {
            Component* component = target.Get();
            if (component == nullptr || !component->isActiveAndEnabled()) {
                continue;
            }
            any = true;
            try {
                call(*dynamic_cast<Handler*>(component));
            } catch (const std::exception& exception) {
                PlatformLog::Write(LogType::Exception, exception.what(), component);
            }
        }
        return any;
    }

    /// Execute on the handler object found by GetEventHandler; returns that object (empty when none).
    template <class Handler, class Call>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& object, Call&& call) {
        Ref<GameObject> target = GetEventHandler<Handler>(object);
        Execute<Handler>(target, call);
        return target;
    }

private:
    template <class Handler>
    static bool IsLive(Handler* handler) {
        const auto* component = dynamic_cast<const Component*>(handler);
        return component != nullptr && component->isActiveAndEnabled();
    }
};

} // namespace Engine
