#pragma once

#include "engine/core/GameObject.h"
#include "ui/Modals/ComponentType.h"
#include "ui/Modals/IModal.h"
#include "ui/Modals/IModalsController.h"

namespace Game::UI {

/// Shortcuts for opening a modal by its content class and checking that it came.
class ModalsControllerUtility {
public:
    /// The T of a reusable open modal, or of a new copy of the template T belongs to; nullptr when neither.
    template <class T>
    static T* Show(IModalsController& modals, const ModalArguments& arguments = {}) {
        return dynamic_cast<T*>(modals.Show(ComponentType::Of<T>(), arguments));
    }

    template <class T>
    static bool TryShow(IModalsController& modals, T*& modalBehaviour, const ModalArguments& arguments = {}) {
        modalBehaviour = Show<T>(modals, arguments);
        return modalBehaviour != nullptr;
    }

    /// Also gives the modal; a component whose object is no modal is destroyed with its object.
    template <class T>
    static bool TryShow(IModalsController& modals, T*& modalBehaviour, IModal*& modal,
                        const ModalArguments& arguments = {}) {
        modal = nullptr;
        modalBehaviour = Show<T>(modals, arguments);
        if (modalBehaviour == nullptr) {
            return false;
        }
        Engine::GameObject& object = modalBehaviour->gameObject();
        modal = object.GetComponent<IModal>();
        if (modal == nullptr) {
            Engine::Destroy(object);
            return false;
        }
        return true;
    }

    /// Also gives the modal as a TModal; true only when it is one.
    template <class TBehaviour, class TModal>
    static bool TryShow(IModalsController& modals, TBehaviour*& modalBehaviour, TModal*& modal,
                        const ModalArguments& arguments = {}) {
        IModal* untyped = nullptr;
        modal = nullptr;
        if (!TryShow<TBehaviour>(modals, modalBehaviour, untyped, arguments)) {
            return false;
        }
        modal = dynamic_cast<TModal*>(untyped);
        return modal != nullptr;
    }
};

} // namespace Game::UI
