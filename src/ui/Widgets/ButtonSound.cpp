/*
 * Plays a clip through the injected sound player when the button or toggle on the same object
 * fires. Inject fetches the player, Awake finds the control, Start subscribes and OnDestroy
 * unsubscribes; `listening` records that Start ran, so an object destroyed before that removes
 * nothing.
 */
#include "ui/Widgets/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/audio/GameSounds.h"
#include "services/audio/ISoundPlayer.h"

namespace Game::UI {

ButtonSound& ButtonSound::AddTo(Engine::GameObject& object) {
    auto& sound = object.AddComponent<ButtonSound>();
    sound.clip = Services::GameSounds::Get(Services::GameSounds::ButtonClick);
    return sound;
}

void ButtonSound::Inject(Engine::DI::Container& container) {
    sounds = container.TryResolve<Services::ISoundPlayer>();
}

void ButtonSound::Awake() {
    button = GetComponent<Engine::UI::Button>();
    toggle = GetComponent<Engine::UI::Toggle>();
}

void ButtonSound::Start() {
    listening = true;
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.AddListener(this, &ButtonSound::PlaySound);
    }
    // A toggle is followed through its value, so the sound goes with a change of it and not with
    // the click itself.
    if (Engine::UI::Toggle* switchable = toggle.Get()) {
        switchable->onValueChanged.AddListener(this, &ButtonSound::OnToggled);
    }
}

void ButtonSound::OnDestroy() {
    if (!listening) {
        return;
    }
    listening = false;
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.RemoveListener(this, &ButtonSound::PlaySound);
    }
    if (Engine::UI::Toggle* switchable = toggle.Get()) {
        switchable->onValueChanged.RemoveListener(this, &ButtonSound::OnToggled);
    }
}

void ButtonSound::OnToggled(bool /*isOn*/) {
    PlaySound();
}

void ButtonSound::PlaySound() {
    // Without a clip or a registered player the control stays silent; TryResolve may leave
    // `sounds` null.
    if (clip && sounds != nullptr) {
        sounds->PlayInterfaceSound(clip);
    }
}

} // namespace Game::UI
