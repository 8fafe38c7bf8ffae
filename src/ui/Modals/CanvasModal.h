#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/Modals/IModal.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
} // namespace Engine::UI

namespace Game::UI {
template <class TModal>
class ModalsController;
}

namespace Game::UI {

/// The root of a modal window: its own canvas (the drawing order the controller gives it), a group that
/// fades it and switches its input, an optional background that closes it when tapped, and the hide
/// sequence: the hide animation, then the object's destruction, which takes it out of the controller's
/// stack. It also tells its listeners when another modal covers it.
class CanvasModal : public Engine::Component, public IModal {
public:
    static constexpr float DefaultDelayToAbleClose = 0.5f;
    /// Name of the animator trigger that starts the hide animation.
    static constexpr const char* HideTrigger = "Hide";

    /// The group on the same object when not set.
    Engine::Ref<Engine::UI::CanvasGroup> modalGroup;
    /// A tap on it closes the modal; may be empty.
    Engine::Ref<Engine::UI::Button> tapableBackground;
    /// Background taps earlier than this (real seconds) after opening are ignored, so the tap that opened
    /// the window does not close it.
    float delayToAbleClose = DefaultDelayToAbleClose;
    /// What plays the hide animation: an Animator, an Animation, or an IModalAnimationProvider. When not
    /// set, the first of those found on the object, in that order.
    Engine::Ref<Engine::Component> animationProvider;
    /// This modal does not cover the modals below it.
    bool NotObscuring = false;
    bool isReusable = false;
    /// Hide() does nothing while false.
    bool IsHideable = true;
    /// Keeps the canvas's own drawing order instead of the stack's.
    bool globalDrawOrder = false;

    void Inject(Engine::DI::Container& container) override;

    // IModal
    Engine::GameObject& gameObject() const override { return Engine::Component::gameObject(); }
    int DrawOrder() const override;
    void SetDrawOrder(int drawOrder) override;
    bool IsReusable() const override { return isReusable; }
    void ListenHidden(Engine::Action reaction) override;
    void ForgetHidden(const Engine::Action& reaction) override;
    void ListenWillHide(Engine::Action reaction) override;
    void ForgetWillHide(const Engine::Action& reaction) override;
    /// Starts hiding: no more input, the hide animation, then the object is destroyed. Once only.
    void Hide() override;

    /// Destroys the object after `delay` seconds of game time, less a part of a frame so the last frame
    /// of the animation is not cut, and never before the next frame.
    void HideInstant(float delay);
    /// Destroys the object at the end of this frame.
    void HideInstant();

    Engine::UI::CanvasGroup* Group() const { return modalGroup.Get(); }
    Engine::UI::Canvas* Canvas() const { return canvas.Get(); }
    void SetCanvasGroupAlpha(float alpha);
    /// Whether the window takes the pointer; true without a group.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    /// The last covered state raised; false before the first.
    bool WasObscured() const { return wasObscured.value_or(false); }
    bool IsHiding() const override { return isHiding; }
    /// A hideable window with a background that closes it when tapped.
    bool IsClosableByPlayer() const override;

    /// Raised with the covered state whenever it changes.
    Engine::Event<bool>& OnObscured() { return onObscured; }
    Engine::Event<>& OnWillHide() { return onWillHide; }
    Engine::Event<>& OnHidden() { return onHidden; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Controller = ModalsController<CanvasModal>;

    void OnBackgroundClick();
    void OnStackChanged(const std::vector<CanvasModal*>& stack);
    /// Plays the hide animation and schedules the destruction after it; false when there is none.
    bool TryPlayHideAnimation();
    void FindAnimationProvider();
    /// The controller while it exists.
    Controller* LiveController() const { return controllerLife.expired() ? nullptr : controller; }

    Engine::Ref<Engine::UI::Canvas> canvas;
    float openedTime = 0.0f;
    std::vector<Engine::Action> onHiddenEvent;
    Controller* controller = nullptr;
    std::weak_ptr<const void> controllerLife;
    std::optional<bool> wasObscured;
    bool isHiding = false;
    Engine::Event<bool> onObscured;
    Engine::Event<> onWillHide;
    Engine::Event<> onHidden;
};

} // namespace Game::UI
