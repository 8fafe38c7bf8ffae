/*
 * Scales an interface element by its anchor's distance and angle from the camera. The anchor and
 * camera come from the WorldAnchor beside it, read anew in each late update, so a change there
 * needs no call here. While that component is off or lacks either one, the element keeps its last
 * scale.
 */
#include "ui/Widgets/WorldAnchorScaleEffect.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "logging/Log.h"
#include "ui/Widgets/WorldAnchor.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

namespace {
/// Closer than this the scale would blow up; the element keeps its last scale.
constexpr float MinimumDistance = 1e-4f;
} // namespace

Engine::Transform* WorldAnchorScaleEffect::Anchor() const {
    const WorldAnchor* anchor = worldAnchor.Get();
    return anchor == nullptr ? nullptr : anchor->Anchor();
}

float WorldAnchorScaleEffect::GetDistanceToAnchor() const {
    const Engine::Transform* target = Anchor();
    const Engine::Camera* view = worldAnchor ? worldAnchor->Camera() : nullptr;
    if (target == nullptr || view == nullptr) {
        Logging::Log::TraceError(Logging::LogTag::UI, this, "Anchor or camera not assigned!");
        return 0.0f;
    }
    // Measured to the anchor's origin; the WorldAnchor's `anchorOffset` is not counted.
    return Engine::Vector3::Distance(view->transform().position(), target->position());
}

void WorldAnchorScaleEffect::Awake() {
    // A reference set before Awake is kept; only an empty one is looked up on this object.
    if (!rectTransform) {
        rectTransform = GetComponent<Engine::UI::RectTransform>();
    }
    if (!worldAnchor) {
        worldAnchor = GetComponent<WorldAnchor>();
    }
}

void WorldAnchorScaleEffect::LateUpdate() {
    const WorldAnchor* anchor = worldAnchor.Get();
    Engine::UI::RectTransform* rect = rectTransform.Get();
    if (anchor == nullptr || rect == nullptr || anchor->Anchor() == nullptr || !anchor->enabled() ||
        anchor->Camera() == nullptr) {
        return;
    }
    const Engine::Transform& view = anchor->Camera()->transform();
    const Engine::Vector3 toAnchor = anchor->Anchor()->position() - view.position();
    const float distance = toAnchor.Magnitude();
    if (distance < MinimumDistance) {
        return;
    }
    const float cosAngle = Engine::Vector3::Dot(view.forward().Normalized(), toAnchor / distance);
    // With `scaleFactor` 10, distance 20 and an angle of 60 degrees this gives 0.5 * 10 / 20 =
    // 0.25. Behind the camera the cosine is negative, and `minScale` takes over.
    const float scale = std::max(cosAngle * scaleFactor / distance, minScale);
    rect->transform().SetLocalScale({scale, scale, 1.0f});
}

} // namespace Game::UI
