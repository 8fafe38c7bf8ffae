/*
 * Carries a modal window from its entry in the controller's stack to its destruction. Start pushes
 * it onto the stack, and each stack change makes it work out again whether something covers it.
 * Hide announces the hiding, cuts input and either plays an animation with a delayed destruction
 * or destroys the object directly. Both ways end in OnDestroy, which takes the window off the
 * stack and then calls the hidden listeners, so an object destroyed without Hide is cleaned up
 * too.
 */
#include "ui/Modals/CanvasModal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/animation/Animation.h"
#include "engine/core/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "logging/Log.h"
#include "ui/Modals/IModalAnimationProvider.h"
#include "ui/Modals/ModalsController.h"

#include <algorithm>
#include <string_view>

namespace Game::UI {

namespace {

/// Part of a frame taken off the wait before the object goes, so it leaves on the animation's last frame.
constexpr float FrameLead = 0.381966f;

} // namespace

void CanvasModal::Inject(Engine::DI::Container& container) {
    controller = container.TryResolve<Controller>();
    if (controller != nullptr) {
        // The raw pointer cannot tell when the controller is gone, so its life token is kept
        // beside it and LiveController tests that before each use.
        controllerLife = controller->Life();
    }
}

void CanvasModal::Awake() {
    canvas = GetComponent<Engine::UI::Canvas>();
    if (!modalGroup) {
        modalGroup = GetComponent<Engine::UI::CanvasGroup>();
    }
    FindAnimationProvider();
    // Puts the onHidden event into the same list as the ListenHidden reactions, so the loop in
    // OnDestroy raises both.
    onHiddenEvent.emplace_back([this] { onHidden.Invoke(); });
    if (Engine::UI::Button* background = tapableBackground.Get()) {
        background->onClick.AddListener(this, &CanvasModal::OnBackgroundClick);
    }
    openedTime = Engine::Time::realtimeSinceStartup();
}

void CanvasModal::Start() {
    Controller* modals = LiveController();
    if (modals == nullptr) {
        return;
    }
    // Subscribes before the push, so a change raised by this window's own arrival can reach it.
    modals->OnStackChanged.AddListener(this, &CanvasModal::OnStackChanged);
    modals->PushTop(*this);
}

void CanvasModal::OnDestroy() {
    if (Engine::UI::Button* background = tapableBackground.Get()) {
        background->onClick.RemoveListener(this, &CanvasModal::OnBackgroundClick);
    }
    if (Controller* modals = LiveController()) {
        // Stops listening before the pop, so the window's own removal is not reported back to it
        // during destruction.
        modals->OnStackChanged.RemoveListener(this, &CanvasModal::OnStackChanged);
        modals->Pop(*this);
    }
    // Walks a copy, because a callback may call ListenHidden or ForgetHidden and change the list
    // under the loop.
    const std::vector<Engine::Action> callbacks = onHiddenEvent;
    for (const Engine::Action& callback : callbacks) {
        callback();
    }
}

int CanvasModal::DrawOrder() const {
    const Engine::UI::Canvas* own = canvas.Get();
    return own == nullptr ? 0 : own->sortingOrder;
}

void CanvasModal::SetDrawOrder(int drawOrder) {
    Engine::UI::Canvas* own = canvas.Get();
    // A window with globalDrawOrder set ignores the order handed to it, and DrawOrder goes on
    // reporting the canvas's own value.
    if (own == nullptr || globalDrawOrder) {
        return;
    }
    own->overrideSorting = true;
    own->sortingOrder = drawOrder;
}

void CanvasModal::ListenHidden(Engine::Action reaction) {
    onHiddenEvent.push_back(std::move(reaction));
}

void CanvasModal::ForgetHidden(const Engine::Action& reaction) {
    // Removes every entry that matches, so a reaction added twice is gone after one call.
    std::erase_if(onHiddenEvent, [&reaction](const Engine::Action& entry) { return entry.SameAs(reaction); });
}

void CanvasModal::ListenWillHide(Engine::Action reaction) {
    onWillHide.AddListener(std::move(reaction));
}

void CanvasModal::ForgetWillHide(const Engine::Action& reaction) {
    onWillHide.RemoveListener(reaction);
}

void CanvasModal::Hide() {
    if (isHiding || !IsHideable) {
        return;
    }
    onWillHide.Invoke();
    SetInteractable(false);
    isHiding = true;
    // False means no usable animation was found, so nothing has scheduled the destruction yet and
    // it happens here.
    if (!TryPlayHideAnimation()) {
        HideInstant();
    }
}

bool CanvasModal::IsClosableByPlayer() const {
    return IsHideable && tapableBackground.Get() != nullptr;
}

void CanvasModal::HideInstant(float delay) {
    // On real time, as the hide animation: a window closed in a pause goes too.
    const float frame = Engine::Time::unscaledDeltaTime();
    // With a 0.02 s frame, a 0.5 s animation waits about 0.492 s, while a delay of 0 would give a
    // negative wait and is raised to one frame, 0.02 s. The callback holds a Ref to the object
    // instead of the modal's `this`.
    Engine::DelayedCall(
        std::max(frame, delay - FrameLead * frame),
        [object = Engine::Ref<Engine::GameObject>(&Engine::Component::gameObject())] {
            Engine::Destroy(object.Get());
        },
        Engine::TimeKind::Unscaled);
}

void CanvasModal::HideInstant() {
    Engine::Destroy(Engine::Component::gameObject());
}

void CanvasModal::SetCanvasGroupAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* group = modalGroup.Get()) {
        group->alpha = alpha;
    }
}

bool CanvasModal::IsInteractable() const {
    const Engine::UI::CanvasGroup* group = modalGroup.Get();
    return group == nullptr || group->blocksRaycasts;
}

void CanvasModal::SetInteractable(bool interactable) {
    Engine::UI::CanvasGroup* group = modalGroup.Get();
    if (group == nullptr) {
        Logging::Log::TraceWarning(Logging::LogTag::UI, this, name() + " has no CanvasGroup to control it");
        return;
    }
    // Switches raycasts only; the group's alpha stays as it is, so a window without input does not
    // look different.
    group->blocksRaycasts = interactable;
}

void CanvasModal::OnBackgroundClick() {
    // With the default delay, a window opened at 10.0 s ignores a tap at 10.4 s and hides on one
    // at 10.5 s.
    if (Engine::Time::realtimeSinceStartup() < openedTime + delayToAbleClose) {
        return;
    }
    Hide();
}

void CanvasModal::OnStackChanged(const std::vector<CanvasModal*>& stack) {
    // The stack runs bottom to top, so what follows this entry lies above it. In a stack A, B, C
    // where only C is NotObscuring, A is covered by B, but B is not covered.
    const auto self = std::find(stack.begin(), stack.end(), this);
    if (self == stack.end()) {
        return;
    }
    // Covered: some modal above this one hides what is below it.
    const bool obscured = std::any_of(std::next(self), stack.end(),
                                      [](const CanvasModal* above) { return !above->NotObscuring; });
    // Raises the event only on a change. The empty optional makes the first result count as one,
    // so listeners get a starting state even when it is false.
    if (wasObscured.has_value() && *wasObscured == obscured) {
        return;
    }
    wasObscured = obscured;
    onObscured.Invoke(obscured);
}

bool CanvasModal::TryPlayHideAnimation() {
    Engine::Component* provider = animationProvider.Get();
    // A missing provider fails all three casts, and the method returns false without scheduling
    // anything.
    if (auto* animator = dynamic_cast<Engine::Animator*>(provider)) {
        animator->SetTrigger(HideTrigger);
        const auto clip = animator->currentClip();
        HideInstant(clip ? clip->length : 0.0f);
        return true;
    }
    if (auto* animation = dynamic_cast<Engine::Animation*>(provider)) {
        const auto& clips = animation->clips();
        // Takes the first clip whose name contains the trigger text, with case respected:
        // "WindowHide" matches, "hide" does not. Null clips are skipped.
        const auto hideClip = std::find_if(clips.begin(), clips.end(), [](const auto& clip) {
            return clip && std::string_view(clip->name).find(HideTrigger) != std::string_view::npos;
        });
        if (hideClip != clips.end()) {
            animation->Play((*hideClip)->name);
            HideInstant((*hideClip)->length);
            return true;
        }
        // No hide clip: the default one stands in, and the window still goes when it ends.
        animation->Play();
        HideInstant(animation->clip ? animation->clip->length : 0.0f);
        return true;
    }
    if (auto* custom = dynamic_cast<IModalAnimationProvider*>(provider)) {
        // The custom provider starts its own animation and returns the duration, which becomes the
        // wait.
        HideInstant(custom->Hide());
        return true;
    }
    return false;
}

void CanvasModal::FindAnimationProvider() {
    // A provider already set is kept, and the search is skipped.
    if (animationProvider) {
        return;
    }
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animationProvider = Engine::Ref<Engine::Component>(animator);
        return;
    }
    if (auto* animation = GetComponent<Engine::Animation>()) {
        animationProvider = Engine::Ref<Engine::Component>(animation);
        return;
    }
    for (Engine::Component* component : gameObject().GetComponents<Engine::Component>()) {
        // IModalAnimationProvider does not derive from Component, so each component is tested by a
        // cast and the first match is kept as a plain Component; TryPlayHideAnimation casts it
        // back.
        if (dynamic_cast<IModalAnimationProvider*>(component) != nullptr) {
            animationProvider = component;
            return;
        }
    }
}

} // namespace Game::UI
