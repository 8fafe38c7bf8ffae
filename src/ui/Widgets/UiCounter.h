#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::UI {

/// A number that counts to a new value: from `from` it moves towards `to` by (to − from) per second of
/// real time, one step per frame, so every count takes one second; the label shows the running value
/// without decimals, after `prefix`. A label that is not active shows the end value at once.
class UiCounter : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> label;
    /// Text shown before the number (a resource's picture).
    std::string prefix;

    /// Stops a count that is running and starts counting from `from` to `to`.
    void Count(float from, float to);
    bool IsCounting() const { return counting; }
    /// The value the label shows now.
    float Shown() const { return value; }

protected:
    void Update() override;

private:
    void Show(float shown);

    bool counting = false;
    float value = 0.0f;
    float target = 0.0f;
    float step = 0.0f; ///< change per second
};

} // namespace Game::UI
