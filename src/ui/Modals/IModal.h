#pragma once

#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::UI {

/// A modal window as the modals controller and callers see it.
class IModal {
public:
    virtual ~IModal() = default;

    /// The window's scene object.
    virtual Engine::GameObject& gameObject() const = 0;
    virtual int DrawOrder() const = 0;
    virtual void SetDrawOrder(int drawOrder) = 0;
    /// A reusable open window is handed out again instead of a second copy.
    virtual bool IsReusable() const = 0;
    /// Called once the window is gone.
    virtual void ListenHidden(Engine::Action reaction) = 0;
    virtual void ForgetHidden(const Engine::Action& reaction) = 0;
    /// Called when the window starts to hide.
    virtual void ListenWillHide(Engine::Action reaction) = 0;
    virtual void ForgetWillHide(const Engine::Action& reaction) = 0;
    virtual void Hide() = 0;
    /// Whether it has started to hide.
    virtual bool IsHiding() const = 0;
    /// Whether the player may close it without answering it (a tap beside it, the back key).
    virtual bool IsClosableByPlayer() const = 0;
};

} // namespace Game::UI
