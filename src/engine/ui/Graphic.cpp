#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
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
