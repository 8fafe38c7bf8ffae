#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/UIMesh.h"

#include <cstdint>

namespace Engine::UI {

class Canvas;
class RectTransform;

/// The base of everything an interface draws (images, labels, custom shapes): a colour, whether it
/// takes the pointer, and its mesh. Views only set values; renderers read them.
class Graphic : public Component {
public:
    Color color = Color::White();
    /// Whether the pointer stops at this element (and goes to it or its parents).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /// The nearest canvas above, or nullptr.
    Canvas* canvas() const;

    /// The tint a selectable's colour states put on its target graphic, on top of `color`.
    Color transitionColor() const { return transitionColor_; }
    void SetTransitionColor(Color tint) { transitionColor_ = tint; }
    /// What the renderer multiplies the mesh colours with: the transition tint with the opacity of the
    /// groups above.
    Color RenderTint() const;
    /// `color` as it is drawn: times the transition tint and the group opacity.
    Color EffectiveColor() const { return color * RenderTint(); }

    /// Builds the mesh: the element's own shape, then every enabled mesh modifier of its object.
    void BuildMesh(UIMesh& mesh) const;
    UIMesh BuildMesh() const {
        UIMesh mesh;
        BuildMesh(mesh);
        return mesh;
    }

    /// Whether the element takes the pointer at `screenPoint` (inside its rectangle; raycastTarget and
    /// groups are checked by the raycaster).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

protected:
    /// The element's own shape; the default is its rectangle in `color`.
    virtual void OnPopulateMesh(UIMesh& mesh) const;

private:
    /// The rectangle on its object and the canvas above, found once per shape of the hierarchy.
    struct Links {
        std::uint64_t version = 0;
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
    };
    const Links& links() const;

    Color transitionColor_ = Color::White();
    mutable Links links_;
};

} // namespace Engine::UI
