/*
 * Keeps a resource id and its amount and, when a text is attached, writes both into it through the
 * runtime format string.
 */
#include "location/resources/ResourceUI.h"

#include "engine/core/text/NumberFormat.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Game::Location::Resources {

void ResourceUI::Init(const std::string& id, double value) {
    resource = id;
    amount = value;
    if (Engine::UI::Text* text = label.Get()) {
        text->text = fmt::format(fmt::runtime(TextFormat), id, Engine::Text::FormatDouble(value));
    }
}

} // namespace Game::Location::Resources
