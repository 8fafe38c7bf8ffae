/*
 * Keeps one message view within reach of static calls and pops it up on request. Awake registers
 * the instance and hides it; Show looks it up and hands the text to Present, which activates the
 * object and starts a scale punch and a delayed fade. Both tweens are members so that the next
 * message or destruction can stop them.
 */
#include "ui/Widgets/MessageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "logging/Log.h"

namespace Game::UI {

namespace {

Engine::Ref<MessageView>& Registered() {
    static Engine::Ref<MessageView> instance;
    return instance;
}

} // namespace

MessageView* MessageView::Instance() {
    return Registered().Get();
}

bool MessageView::Show(const std::string& message) {
    MessageView* view = Instance();
    if (view == nullptr) {
        Logging::Log::TraceWarning(Logging::LogTag::UI,
                                   "MessageView: no message view to show \"" + message + "\"");
        return false;
    }
    view->Present(message);
    return true;
}

void MessageView::Awake() {
    Registered() = this;
    gameObject().SetActive(false);
}

void MessageView::OnDestroy() {
    punch.Kill();
    fade.Kill();
    // Another view may have registered since, and its registration must survive the end of this
    // one.
    if (Registered().Get() == this) {
        Registered() = nullptr;
    }
}

void MessageView::Present(const std::string& message) {
    punch.Kill();
    fade.Kill();
    gameObject().SetActive(true);
    // A punch stopped midway may leave the scale off one, and the new punch should start from
    // rest.
    transform().SetLocalScale(Engine::Vector3::One());
    punch = Engine::DOPunchScale(transform(), Engine::Vector3::One() * 0.5f, PunchDuration, 3, 0.2f);
    Engine::UI::Text* text = label.Get();
    if (text == nullptr) {
        return;
    }
    text->text = message;
    text->color = Engine::Color::White();
    // The text is fully transparent 2.5 seconds after the call, but the object stays active.
    fade = Engine::UI::DOFade(*text, 0.0f, FadeDuration).SetDelay(FadeDelay);
}

} // namespace Game::UI
