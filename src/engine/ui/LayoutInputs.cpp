/*
 * Keeps a byte snapshot of layout settings and tells later whether they still hold. Each Add
 * remembers a component's kind and address and appends its current values to one buffer. Matches
 * runs the same Append over the remembered components into a second buffer and compares the two.
 * Clear has to come before a new recording, or the new entries pile up behind the old ones.
 */
#include "engine/ui/LayoutInputs.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <cstring>
#include <string>

namespace Engine::UI {

namespace {

/// Values are compared by their bytes, so a value written again unchanged matches and any other does not.
template <class Value>
void Put(std::vector<unsigned char>& out, const Value& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(Value));
}

void PutText(std::vector<unsigned char>& out, const std::string& text) {
    // The length goes first, so a text that grows or shrinks cannot pass for a change in the
    // values stored after it.
    Put(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

void LayoutInputs::Clear() {
    entries_.clear();
    values_.clear();
}

void LayoutInputs::Add(const ContentSizeFitter& fitter) {
    entries_.push_back({Kind::Fitter, &fitter});
    Append(Kind::Fitter, &fitter, values_);
}

void LayoutInputs::Add(const HorizontalOrVerticalLayoutGroup& group) {
    entries_.push_back({Kind::Group, &group});
    Append(Kind::Group, &group, values_);
}

void LayoutInputs::Add(const LayoutElement& element) {
    entries_.push_back({Kind::Element, &element});
    Append(Kind::Element, &element, values_);
}

void LayoutInputs::Add(const Text& text) {
    entries_.push_back({Kind::Text, &text});
    Append(Kind::Text, &text, values_);
}

bool LayoutInputs::Matches() const {
    scratch_.clear();
    for (const Entry& entry : entries_) {
        // Compared entry by entry, so the first change ends the walk.
        const std::size_t start = scratch_.size();
        Append(entry.kind, entry.component, scratch_);
        // The size is tested before memcmp, which keeps the comparison inside values_ when a text
        // has grown. A text that has shrunk already differs in its stored length.
        if (scratch_.size() > values_.size() ||
            std::memcmp(scratch_.data() + start, values_.data() + start, scratch_.size() - start) != 0) {
            return false;
        }
    }
    return scratch_.size() == values_.size();
}

// Serves both recording and comparing, so the order of fields is the same on both sides. A field
// left out here can change without Matches noticing. The cast back from void needs the exact type
// whose address was stored by Add; for groups that is the shared base class, not the row or column
// class.
void LayoutInputs::Append(Kind kind, const void* component, std::vector<unsigned char>& out) {
    switch (kind) {
    case Kind::Fitter: {
        const auto& fitter = *static_cast<const ContentSizeFitter*>(component);
        Put(out, fitter.horizontalFit);
        Put(out, fitter.verticalFit);
        break;
    }
    case Kind::Group: {
        const auto& group = *static_cast<const HorizontalOrVerticalLayoutGroup*>(component);
        Put(out, group.padding.left);
        Put(out, group.padding.right);
        Put(out, group.padding.top);
        Put(out, group.padding.bottom);
        Put(out, group.spacing);
        Put(out, group.childAlignment);
        Put(out, group.childControlWidth);
        Put(out, group.childControlHeight);
        Put(out, group.childForceExpandWidth);
        Put(out, group.childForceExpandHeight);
        Put(out, group.reverseArrangement);
        break;
    }
    case Kind::Element: {
        const auto& element = *static_cast<const LayoutElement*>(component);
        Put(out, element.ignoreLayout);
        Put(out, element.minWidth);
        Put(out, element.minHeight);
        Put(out, element.preferredWidth);
        Put(out, element.preferredHeight);
        Put(out, element.flexibleWidth);
        Put(out, element.flexibleHeight);
        break;
    }
    case Kind::Text: {
        const auto& text = *static_cast<const Text*>(component);
        PutText(out, text.text);
        Put(out, text.fontSize);
        Put(out, text.wrapping);
        Put(out, text.richText);
        Put(out, text.lineSpacing);
        break;
    }
    }
}

} // namespace Engine::UI
