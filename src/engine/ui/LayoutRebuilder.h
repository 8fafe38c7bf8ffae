#pragma once

namespace Engine::UI {

class RectTransform;

/// Runs the layout of a subtree: first every content size fitter (innermost first), then every layout
/// group (outermost first), and brings each rectangle's Transform in line.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace Engine::UI
