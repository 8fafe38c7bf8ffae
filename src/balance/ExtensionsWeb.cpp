/*
 * Unwraps the optional Content-Type of a request into a plain string, so that FetchDataRoutine can
 * compare it directly and an absent one matches no table type there.
 */
#include "balance/ExtensionsWeb.h"

#include "engine/platform/PlatformLog.h"
#include "engine/platform/WebRequest.h"

#include <fmt/format.h>

namespace Game::Balance::ExtensionsWeb {

std::string GetContentType(const Engine::WebRequest& handler) {
    if (!handler.ContentType()) {
        Engine::PlatformLog::Error(fmt::format("{0} is not available in {1}", "GetContentType",
                                               "WebRequest(" + handler.Url() + ")"));
        return {};
    }
    return *handler.ContentType();
}

} // namespace Game::Balance::ExtensionsWeb
