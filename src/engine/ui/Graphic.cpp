/*
 * Gives drawable elements their shared behaviour: cached links to their rectangle and canvas, the
 * tint for rendering, mesh building and the hit test. A mesh starts from OnPopulateMesh(), which
 * derived elements can replace, and then passes through the modifiers on the object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

const Graphic::Links& Graphic::links() const {
    const std::uint64_t version = HierarchyVersion::Current();
    // Both pointers are looked up again once the version moves on, so they are not followed after
    // a component was removed.
    if (links_.version != version) {
        links_.rect = gameObject().GetComponent<RectTransform>();
        links_.canvas = gameObject().GetComponentInParent<Canvas>(true);
        links_.version = version;
    }
    return links_;
}

RectTransform* Graphic::rectTransform() const {
    return links().rect;
}

Canvas* Graphic::canvas() const {
    return links().canvas;
}

Color Graphic::RenderTint() const {
    Color tint = transitionColor_;
    tint.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return tint;
}

void Graphic::BuildMesh(UIMesh& mesh) const {
    mesh.Clear();
    OnPopulateMesh(mesh);
    for (IMeshModifier* modifier : gameObject().GetComponents<IMeshModifier>()) {
        const auto* component = dynamic_cast<const Component*>(modifier);
        // A modifier that is not a Component has no enabled state, so it is applied
        // unconditionally.
        if (component == nullptr || component->isActiveAndEnabled()) {
            modifier->ModifyMesh(mesh);
        }
    }
}

void Graphic::OnPopulateMesh(UIMesh& mesh) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return;
    }
    const Rect area = rect->rect();
    mesh.AddQuad(area.min(), area.max(), color);
}

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint);
}

} // namespace Engine::UI
