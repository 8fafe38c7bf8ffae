#pragma once

#include <string>

namespace Engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition on a parameter: If/IfNot for bools and triggers, Greater/Less for floats and
/// ints, Equals/NotEqual for ints.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

} // namespace Engine
