#pragma once

#include <string>

namespace Engine {
class WebRequest;
}

namespace Game::Balance {

/// Small helpers over the web layer.
namespace ExtensionsWeb {

/// The media type the server declared for the response body (the Content-Type value, parameters
/// included). When the response carries none, logs "{0} is not available in {1}" with "GetContentType"
/// and the request, and returns the empty text.
std::string GetContentType(const Engine::WebRequest& handler);

} // namespace ExtensionsWeb

} // namespace Game::Balance
