/*
 * Decides whether a root canvas needs another layout pass, and runs that pass. Rebuild() records
 * the hierarchy version, the settings and the layout inputs it worked from; IsSynced() and
 * IsCurrent() later compare them with the present ones. MarkChanged() spoils the result both
 * between passes and during one.
 */
#include "engine/ui/CanvasLayoutState.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SameBits.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cstring>

namespace Engine::UI {

bool CanvasLayoutState::Settings::SameAs(const Settings& other) const {
    return renderMode == other.renderMode && SameBits(referenceResolution, other.referenceResolution) &&
           SameBits(matchWidthOrHeight, other.matchWidthOrHeight) && screenWidth == other.screenWidth &&
           screenHeight == other.screenHeight;
}

CanvasLayoutState::Settings CanvasLayoutState::Read(const Canvas& canvas) {
    Settings settings;
    settings.renderMode = static_cast<int>(canvas.renderMode);
    settings.referenceResolution = canvas.referenceResolution;
    settings.matchWidthOrHeight = canvas.matchWidthOrHeight;
    settings.screenWidth = Screen::width();
    settings.screenHeight = Screen::height();
    return settings;
}

bool CanvasLayoutState::IsTracked(const Canvas& canvas) {
    if (canvas.DrivesOwnRect()) {
        return canvas.transform().parent() == nullptr;
    }
    // World-space root canvases and nested ones come here; having no rectangle, or one with a
    // rectangle above, leaves them untracked.
    const RectTransform* rect = canvas.rectTransform();
    return rect != nullptr && rect->parentRect() == nullptr;
}

bool CanvasLayoutState::IsSynced(const Canvas& canvas) const {
    return valid_ && version_ == HierarchyVersion::Current() && Read(canvas).SameAs(settings_);
}

bool CanvasLayoutState::IsCurrent(const Canvas& canvas) const {
    return IsSynced(canvas) && inputs_.Matches();
}

void CanvasLayoutState::Rebuild(Canvas& canvas) {
    // Version and settings are read before the pass, so a change made while it runs shows up as a
    // difference afterwards.
    const std::uint64_t version = HierarchyVersion::Current();
    const Settings settings = Read(canvas);
    valid_ = false;
    // Cleared before the pass so that, at the end, it tells whether this pass itself moved
    // something. If it did, the result stays invalid and another pass follows.
    changed_ = false;
    ++passes_;
    inputs_.Clear();
    if (RectTransform* rect = canvas.rectTransform()) {
        LayoutRebuilder::RebuildCanvas(*rect, inputs_);
    }
    valid_ = !changed_ && version == HierarchyVersion::Current() && IsTracked(canvas);
    version_ = version;
    settings_ = settings;
}

} // namespace Engine::UI
