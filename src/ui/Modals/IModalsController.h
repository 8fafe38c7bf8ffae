#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "ui/Modals/ComponentType.h"
#include "ui/Modals/IModal.h"
#include "ui/Modals/ModalArguments.h"
#include "ui/Modals/ShowReaction.h"

#include <typeindex>
#include <vector>

namespace Game::UI {

/// Opens modal windows from templates and keeps the stack of open ones. A failed request returns
/// nullptr; callers check (ModalsControllerUtility::TryShow).
class IModalsController {
public:
    virtual ~IModalsController() = default;

    /// The open modals, bottom first.
    virtual std::vector<IModal*> Stack() const = 0;

    /// A new copy of `modalPrefab`, with `arguments` in its scope.
    virtual IModal* Show(const Engine::Template& modalPrefab, const ModalArguments& arguments = {}) = 0;
    /// A new copy of `modalPrefab`, then its component of `uniqueModalComponent` (the show reactions of
    /// that class are called with it).
    virtual Engine::Component* Show(const Engine::Template& modalPrefab,
                                    const ComponentType& uniqueModalComponent,
                                    const ModalArguments& arguments = {}) = 0;
    /// A reusable open modal that has a component of `uniqueModalComponentType`, else a new copy of the
    /// template that component class belongs to.
    virtual Engine::Component* Show(const ComponentType& uniqueModalComponentType,
                                    const ModalArguments& arguments = {}) = 0;

    template <class T>
    T* Show(const Engine::Template& modalPrefab, const ModalArguments& arguments = {}) {
        return dynamic_cast<T*>(Show(modalPrefab, ComponentType::Of<T>(), arguments));
    }

    template <class T>
    void ListenShow(const ShowReaction<T>& showReaction) {
        AddShowReaction(typeid(T), Untyped(showReaction));
    }
    template <class T>
    void ForgetShow(const ShowReaction<T>& showReaction) {
        RemoveShowReaction(typeid(T), Untyped(showReaction));
    }

protected:
    virtual void AddShowReaction(std::type_index componentType, ShowReaction<Engine::Component> reaction) = 0;
    virtual void RemoveShowReaction(std::type_index componentType,
                                    const ShowReaction<Engine::Component>& reaction) = 0;

private:
    /// The same reaction (same identity) over the component base class.
    template <class T>
    static ShowReaction<Engine::Component> Untyped(const ShowReaction<T>& reaction) {
        return ShowReaction<Engine::Component>::WithIdentity(
            [reaction](IModal* const& modal, Engine::Component* const& component) {
                reaction(modal, dynamic_cast<T*>(component));
            },
            reaction.Identity());
    }
};

} // namespace Game::UI
