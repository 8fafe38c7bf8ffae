#pragma once

#include <cstddef>
#include <vector>

namespace Engine::UI {

class ContentSizeFitter;
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
class Text;

/// The values outside the rectangles that a layout pass reads: the settings of layout groups, size fitters
/// and layout elements, and the texts whose size a fitter or a group asks for. These are plain fields that
/// views set freely, so nothing tells when they change; a canvas keeps the record of its last pass instead
/// and compares it with the current values to learn whether a new pass could place anything differently.
///
/// The components recorded must still exist when Matches() is called: the canvas asks only while the shape
/// of the scenes is unchanged (HierarchyVersion), so nothing was destroyed since.
class LayoutInputs {
public:
    void Clear();
    void Add(const ContentSizeFitter& fitter);
    void Add(const HorizontalOrVerticalLayoutGroup& group);
    void Add(const LayoutElement& element);
    void Add(const Text& text);

    /// Whether every recorded component still holds the values it had when it was recorded.
    bool Matches() const;

private:
    enum class Kind { Fitter, Group, Element, Text };
    struct Entry {
        Kind kind;
        const void* component;
    };

    static void Append(Kind kind, const void* component, std::vector<unsigned char>& out);

    std::vector<Entry> entries_;
    std::vector<unsigned char> values_;
    mutable std::vector<unsigned char> scratch_;
};

} // namespace Engine::UI
