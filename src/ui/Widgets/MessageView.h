#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::UI {

/// The one short message of the screen ("Saved", "Not enough coins"): the instance registers itself when
/// it is made and hides; Show pops it up with the text in opaque white, and the text fades out after two
/// seconds.
class MessageView : public Engine::Component {
public:
    static constexpr float PunchDuration = 1.0f;
    static constexpr float FadeDelay = 2.0f;
    static constexpr float FadeDuration = 0.5f;

    Engine::Ref<Engine::UI::Text> label;

    /// Shows `message` on the registered instance; false when there is none.
    static bool Show(const std::string& message);
    /// The registered instance while it lives.
    static MessageView* Instance();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Present(const std::string& message);

    Engine::Tween punch;
    Engine::Tween fade;
};

} // namespace Game::UI
