#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class AudioClip;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Button;
class Toggle;
} // namespace Engine::UI
namespace Game::Services {
class ISoundPlayer;
}

namespace Game::UI {

/// The click of a button (or the flip of a toggle) on the same object: plays `clip` through the sound
/// player of the scope on every click, as a sound of the interface (heard in a pause too).
class ButtonSound : public Engine::Component {
public:
    std::shared_ptr<const Engine::AudioClip> clip;

    /// Gives the control on `object` the game's click sound.
    static ButtonSound& AddTo(Engine::GameObject& object);

    void Inject(Engine::DI::Container& container) override;
    void PlaySound();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggled(bool isOn);

    Services::ISoundPlayer* sounds = nullptr;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Toggle> toggle;
    bool listening = false;
};

} // namespace Game::UI
