#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

const Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

} // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) {
        root = parent;
    }
    return const_cast<Canvas&>(*root);
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (&root != this) {
        return root.scaleFactor();
    }
    if (renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::size() const {
    if (DrivesOwnRect()) {
        const float scale = scaleFactor();
        return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
    }
    const RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->size() : Vector2::Zero();
}

int Canvas::renderOrder() const {
    if (isSortingRoot()) {
        return sortingOrder;
    }
    return ParentCanvas(*this)->renderOrder();
}

RectTransform* Canvas::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas& Canvas::Create(std::string name, int sortingOrder, Transform* parent) {
    GameObject& object = RectTransform::CreateObject(std::move(name), parent);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.overrideSorting = parent != nullptr;
    return canvas;
}

void Canvas::Awake() {
    if (DrivesOwnRect()) {
        UpdateRootTransform();
    }
}

void Canvas::UpdateRootTransform() const {
    const float scale = scaleFactor();
    Transform& own = transform();
    own.SetPosition(
        {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f});
    own.SetRotation(Quaternion::Identity());
    own.SetLocalScale({scale, scale, 1.0f});
}

void Canvas::ForceUpdateCanvases() {
    if (Runtime* runtime = Runtime::Current()) {
        CanvasUpdater::UpdateAll(runtime->sceneManager());
    }
}

} // namespace Engine::UI
