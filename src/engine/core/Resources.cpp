/*
 * Finds the registry that resource registration and loading act on: the one owned by the current
 * runtime, looked up again on each call.
 */
#include "engine/core/Resources.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

namespace Engine {

ResourceRegistry* Resources::Registry(bool reportMissing) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        if (reportMissing) {
            PlatformLog::Error("Resources: no engine runtime exists");
        }
        return nullptr;
    }
    return &runtime->resources();
}

} // namespace Engine
