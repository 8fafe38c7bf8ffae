#pragma once

#include "engine/core/math/Vector2.h"

#include <optional>
#include <string_view>

namespace Game::Location::BattleScreen {

/// The size a picture is drawn at by itself: the `width` and `height` of its content/art/<name>.svg,
/// read once per name. Nothing when the file is missing or gives no size.
class SpriteNaturalSize {
public:
    static std::optional<Engine::Vector2> Get(std::string_view spriteName);
    /// The size given by the root element of an SVG text.
    static std::optional<Engine::Vector2> Parse(std::string_view svg);
};

} // namespace Game::Location::BattleScreen
