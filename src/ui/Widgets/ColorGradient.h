#pragma once

#include "engine/core/math/Color.h"

#include <vector>

namespace Game::UI {

/// A colour curve over 0..1: colour keys at times, blended linearly between them, the first key's colour
/// before it and the last one's after it. Without keys it is white.
class ColorGradient {
public:
    struct Key {
        float time = 0.0f;
        Engine::Color color;
    };

    ColorGradient() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit ColorGradient(std::vector<Key> keys);
    /// From `from` at 0 to `to` at 1.
    static ColorGradient Between(Engine::Color from, Engine::Color to);

    const std::vector<Key>& Keys() const { return keys; }
    void SetKeys(std::vector<Key> value);

    /// The colour at `time`, clamped to 0..1.
    Engine::Color Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

} // namespace Game::UI
