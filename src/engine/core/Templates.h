#pragma once

#include "engine/core/Template.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Templates of the current runtime, kept in its resources under their names.
class Templates {
public:
    static void Register(std::string name, TemplateBuilder build);
    /// The template named `name`, or nullptr.
    static std::shared_ptr<const Template> Find(std::string_view name);
};

} // namespace Engine
