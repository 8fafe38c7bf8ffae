/*
 * Works out where a canvas sits among other canvases, how its units map to pixels, and where a
 * root screen canvas stands. Questions about the tree go through above(), whose pointers hold for
 * one hierarchy version. Scale is settled at the root: a nested canvas passes the question up, and
 * size() and UpdateRootTransform() build on the answer. Draw order climbs too, but stops at the
 * first canvas that sorts on its own.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/SameBits.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::UI {

const Canvas::Above& Canvas::above() const {
    const std::uint64_t version = HierarchyVersion::Current();
    if (above_.version != version) {
        const Transform* parent = transform().parent();
        // The search starts at the parent's object, so this canvas cannot turn up as its own
        // parent. The root then comes from the parent's own cache, one level at a time.
        above_.parent = parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
        above_.root = above_.parent != nullptr ? &above_.parent->rootCanvas() : const_cast<Canvas*>(this);
        above_.version = version;
    }
    return above_;
}

bool Canvas::isRootCanvas() const {
    return above().parent == nullptr;
}

Canvas& Canvas::rootCanvas() const {
    return *above().root;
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
    const int width = Screen::width();
    const int height = Screen::height();
    // The settings are plain public fields that change without notice, so the kept factor is
    // reused only while each input still matches.
    if (scale_.known && scale_.renderMode == static_cast<int>(renderMode) &&
        SameBits(scale_.referenceResolution, referenceResolution) &&
        SameBits(scale_.matchWidthOrHeight, matchWidthOrHeight) && scale_.screenWidth == width &&
        scale_.screenHeight == height) {
        return scale_.value;
    }
    // With a reference of 1080 x 1920 and a screen of 2160 x 1920, byWidth is 1 and byHeight is 0.
    // A match of 0 gives a factor of 2, a match of 1 gives 1, and 0.5 gives 2^0.5, about 1.41.
    const float byWidth = std::log2(static_cast<float>(width) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(height) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    scale_ = {true,
              static_cast<int>(renderMode),
              referenceResolution,
              matchWidthOrHeight,
              width,
              height,
              std::exp2(byWidth + (byHeight - byWidth) * match)};
    return scale_.value;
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
    // The parent is not null here, because a canvas without one is a root and has already returned
    // its own order.
    return above().parent->renderOrder();
}

RectTransform* Canvas::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas& Canvas::Create(std::string name, int sortingOrder, Transform* parent) {
    GameObject& object = RectTransform::CreateObject(std::move(name), parent);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Under a parent the given sorting order would be ignored without this flag, as renderOrder()
    // would return the parent's.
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
