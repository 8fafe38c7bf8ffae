/*
 * Builds the objects of small test scenes for the render tests and returns references to them, so
 * a test can change what the parameters do not cover. MakeCamera, MakeTile and MakeSprite place
 * things in the world, while MakeCanvas and MakeRect build the UI side. A canvas comes first
 * there, because its transform is the parent handed to MakeRect, and a rectangle can be the parent
 * of another in turn. The functions are inline, so several test sources can include them without
 * clashing definitions.
 */
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace RenderTests {

using namespace Engine;

/// A camera 8 units behind and 8 above the origin, looking at it.
inline Camera& MakeCamera(Color background = Color(0.1f, 0.1f, 0.12f)) {
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().SetPosition({0.0f, 8.0f, -8.0f});
    object.transform().LookAt(Vector3::Zero());
    Camera& camera = object.AddComponent<Camera>();
    camera.tag = Camera::MainCameraTag;
    camera.backgroundColor = background;
    return camera;
}

inline QuadRenderer& MakeTile(const std::string& name, Vector3 position, Vector2 size,
                              const std::string& sprite) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    QuadRenderer& quad = object.AddComponent<QuadRenderer>();
    quad.size = size;
    quad.sprite = sprite;
    return quad;
}

inline SpriteRenderer& MakeSprite(const std::string& name, Vector3 position, Vector2 size,
                                  const std::string& sprite) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.size = size;
    renderer.sprite = sprite;
    return renderer;
}

inline UI::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = UI::RectTransform::CreateObject(name);
    UI::Canvas& canvas = object.AddComponent<UI::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

/// A child rectangle anchored at one point of its parent, `size` canvas units large, its centre at
/// `position` from that point.
inline GameObject& MakeRect(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                            Vector2 size) {
    GameObject& object = UI::RectTransform::CreateObject(name, &parent);
    auto* rect = object.GetComponent<UI::RectTransform>();
    // Equal minimum and maximum anchors collapse to one point, so the size delta below is the
    // whole size and does not stretch with the parent.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

} // namespace RenderTests
