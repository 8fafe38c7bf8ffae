#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game::UI {

class WorldAnchor;

/// Shrinks an element that follows a world object as the object gets farther from the camera or drifts
/// to the side of the view: every late frame its scale becomes cos α × `scaleFactor` ÷ d, with d the
/// distance from the camera to the anchor and α the angle between the camera's forward axis and the
/// direction to the anchor. So `scaleFactor` is the distance at which a straight-ahead element keeps
/// its laid-out size. The scale never drops below `minScale`, so that texts stay readable from afar.
class WorldAnchorScaleEffect : public Engine::Component {
public:
    float scaleFactor = 1.0f;
    float minScale = 0.0f;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<WorldAnchor> worldAnchor;

    Engine::Transform* Anchor() const;
    /// The distance from the camera to the anchor; 0, with an error in the log, when either is missing.
    float GetDistanceToAnchor() const;

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Game::UI
