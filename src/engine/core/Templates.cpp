/*
 * Keeps templates in Resources as shared constants; Register copies the name into the Template
 * first, because the same string then becomes the resource key.
 */
#include "engine/core/Templates.h"

#include "engine/core/Resources.h"

namespace Engine {

void Templates::Register(std::string name, TemplateBuilder build) {
    auto source = std::make_shared<const Template>(Template{name, std::move(build)});
    Resources::Register<const Template>(std::move(name), std::move(source));
}

std::shared_ptr<const Template> Templates::Find(std::string_view name) {
    return Resources::Load<const Template>(name);
}

} // namespace Engine
