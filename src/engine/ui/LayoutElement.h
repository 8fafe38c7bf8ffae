#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

/// Sizes that a layout group gives an element, overriding what the element's content asks for. A
/// negative value leaves that size to the content.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false; ///< Layout groups leave the element where it is.
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace Engine::UI
