#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

/// Sizes its own rectangle to what its content asks for (a layout group's children, a label's text),
/// per axis; a scroll area's content usually has one.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Applies the fit now.
    void SetLayout();
};

} // namespace Engine::UI
