#pragma once

namespace Engine {
class Transform;
}

namespace Engine::UI {

class LayoutInputs;
class RectTransform;

/// Runs the layout of a subtree: first every content size fitter (innermost first), then every layout
/// group (outermost first), and brings each rectangle's Transform in line.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// The same pass over a whole canvas, recording the group, fitter, element and text values it reads.
    static void RebuildCanvas(RectTransform& root, LayoutInputs& inputs);

private:
    static void Rebuild(RectTransform& root, LayoutInputs* inputs);
    static void FitSizes(Transform& node, bool isRoot, bool parentHasGroup, LayoutInputs* inputs);
    static void ArrangeAndSync(Transform& node, bool isRoot);
};

} // namespace Engine::UI
