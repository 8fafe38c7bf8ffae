/*
 * Holds colour keys sorted by time and samples them with a linear scan. The constructor and
 * SetKeys share one sorting path, and Evaluate depends on that order: it takes the first key at or
 * after the time and blends towards it from the key before.
 */
#include "ui/Widgets/ColorGradient.h"

#include <algorithm>

namespace Game::UI {

ColorGradient::ColorGradient(std::vector<Key> keys) {
    SetKeys(std::move(keys));
}

ColorGradient ColorGradient::Between(Engine::Color from, Engine::Color to) {
    return ColorGradient({{0.0f, from}, {1.0f, to}});
}

void ColorGradient::SetKeys(std::vector<Key> value) {
    keys = std::move(value);
    // The stable sort keeps keys of equal time in the given order, so two keys at 0.5 make a hard
    // step: the first colour applies at 0.5, the second just after it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Engine::Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Engine::Color::White();
    }
    const float t = std::clamp(time, 0.0f, 1.0f);
    if (t <= keys.front().time) {
        return keys.front().color;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            const float span = to.time - from.time;
            // With keys at 0.2 and 0.6, a time of 0.3 gives (0.3 - 0.2) / 0.4, a blend of 0.25.
            return Engine::Color::LerpUnclamped(from.color, to.color,
                                                span > 0.0f ? (t - from.time) / span : 1.0f);
        }
    }
    return keys.back().color;
}

} // namespace Game::UI
