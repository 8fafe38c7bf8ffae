#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IStartable.h"
#include "engine/di/Implements.h"
#include "engine/di/TypeName.h"
#include "logging/Log.h"
#include "ui/Modals/IModalsController.h"
#include "ui/Modals/ModalsInfo.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Game::UI {

/// Opens modal windows of kind TModal (a component that is an IModal) and keeps them in a stack. Each copy
/// gets a child scope of the controller's scope holding the modal and the caller's arguments, so the
/// window's components receive both along with every service above. A modal enters the stack by itself
/// before its first frame (PushTop) and leaves it when it is destroyed (Pop); every change renumbers the
/// drawing orders from the bottom and names the objects after their positions.
template <class TModal>
class ModalsController final : public IModalsController, public Engine::DI::IStartable {
public:
    using Interfaces = Engine::DI::Implements<IModalsController>;

    explicit ModalsController(Engine::DI::Container& container)
        : container(&container), info(&container.Resolve<ModalsInfo>()) {}

    ModalsController(Engine::DI::Container& container, ModalsInfo& info)
        : container(&container), info(&info) {}

    /// Raised after every push and pop with the open modals, bottom first.
    Engine::Event<std::vector<TModal*>> OnStackChanged;

    std::vector<IModal*> Stack() const override {
        std::vector<IModal*> modals;
        for (TModal* modal : LiveStack()) {
            modals.push_back(modal);
        }
        return modals;
    }

    /// Expires when the controller ends; modals that outlive their scope check it before they call back.
    std::weak_ptr<const void> Life() const { return life; }

    /// The top modal, or nullptr when none is open.
    TModal* StackTop() const {
        const std::vector<TModal*> modals = LiveStack();
        return modals.empty() ? nullptr : modals.back();
    }

    void Start() override {
        if (info->initialModalPrefab) {
            Show(*info->initialModalPrefab);
        }
    }

    using IModalsController::Show;

    IModal* Show(const Engine::Template& modalPrefab, const ModalArguments& arguments = {}) override {
        return ShowModal(modalPrefab, arguments);
    }

    Engine::Component* Show(const Engine::Template& modalPrefab, const ComponentType& uniqueModalComponent,
                            const ModalArguments& arguments = {}) override {
        TModal* modal = ShowModal(modalPrefab, arguments);
        if (modal == nullptr) {
            return nullptr;
        }
        Engine::Component* component = uniqueModalComponent.FindOn(modal->gameObject());
        if (component == nullptr) {
            Logging::Log::TraceError(
                Logging::LogTag::UI, modal,
                fmt::format("Modal {0} has no {1}", modalPrefab.name, uniqueModalComponent.Name()));
            return nullptr;
        }
        const auto reactions = showReactions.find(uniqueModalComponent.Type());
        if (reactions != showReactions.end()) {
            // A reaction may listen or forget while the others run.
            const std::vector<ShowReaction<Engine::Component>> snapshot = reactions->second;
            for (const auto& reaction : snapshot) {
                reaction(modal, component);
            }
        }
        return component;
    }

    Engine::Component* Show(const ComponentType& uniqueModalComponentType,
                            const ModalArguments& arguments = {}) override {
        for (TModal* modal : LiveStack()) {
            // A window on its way out cannot be handed out again.
            if (!modal->IsReusable() || modal->IsHiding()) {
                continue;
            }
            if (Engine::Component* component = uniqueModalComponentType.FindOn(modal->gameObject())) {
                return component;
            }
        }
        if (std::shared_ptr<const Engine::Template> modalPrefab = info->TryGet(uniqueModalComponentType)) {
            return Show(*modalPrefab, uniqueModalComponentType, arguments);
        }
        Logging::Log::TraceError(Logging::LogTag::UI, fmt::format("Unknown modal with behaviour '{0}'",
                                                                  uniqueModalComponentType.Name()));
        return nullptr;
    }

    /// Moves `modal` to the top (adding it when it is not in the stack).
    void PushTop(TModal& modal) {
        std::erase_if(stack,
                      [&modal](const Engine::Ref<TModal>& entry) { return !entry || entry.Get() == &modal; });
        stack.emplace_back(modal);
        RecalculateDrawOrder();
        OnStackChanged.Invoke(LiveStack());
    }

    /// Takes `modal` out of the stack; the stack is announced either way.
    void Pop(TModal& modal) {
        const std::size_t removed = std::erase_if(
            stack, [&modal](const Engine::Ref<TModal>& entry) { return entry.Raw() == &modal; });
        std::erase_if(stack, [](const Engine::Ref<TModal>& entry) { return !entry; });
        if (removed > 0) {
            RecalculateDrawOrder();
        }
        OnStackChanged.Invoke(LiveStack());
    }

protected:
    void AddShowReaction(std::type_index componentType, ShowReaction<Engine::Component> reaction) override {
        showReactions[componentType].push_back(std::move(reaction));
    }

    void RemoveShowReaction(std::type_index componentType,
                            const ShowReaction<Engine::Component>& reaction) override {
        const auto found = showReactions.find(componentType);
        if (found == showReactions.end()) {
            return;
        }
        std::erase_if(found->second, [&reaction](const auto& entry) { return entry.SameAs(reaction); });
    }

private:
    TModal* ShowModal(const Engine::Template& modalPrefab, const ModalArguments& arguments) {
        TModal* modal = nullptr;
        Engine::GameObject* copy = container->InstantiateInChildScope(
            modalPrefab,
            [&modal, &arguments](Engine::DI::ContainerBuilder& builder, Engine::GameObject& root) {
                modal = root.GetComponent<TModal>();
                if (modal != nullptr) {
                    builder.RegisterComponent(Engine::Ref<TModal>(*modal)).template As<IModal>().AsSelf();
                }
                builder.RegisterArguments(arguments);
            });
        if (copy == nullptr) {
            return nullptr;
        }
        if (modal == nullptr) {
            Logging::Log::TraceError(
                Logging::LogTag::UI,
                fmt::format("Modal {0} has no {1}", modalPrefab.name, Engine::DI::TypeName<TModal>()));
            Engine::Destroy(copy);
            return nullptr;
        }
        return modal;
    }

    std::vector<TModal*> LiveStack() const {
        std::vector<TModal*> modals;
        for (const Engine::Ref<TModal>& entry : stack) {
            if (TModal* modal = entry.Get()) {
                modals.push_back(modal);
            }
        }
        return modals;
    }

    /// Position i from the bottom draws at modalsOrderMin + i × modalsOrderDelta; the object is named
    /// "<base name>(i)".
    void RecalculateDrawOrder() {
        const std::vector<TModal*> modals = LiveStack();
        for (std::size_t index = 0; index < modals.size(); ++index) {
            TModal& modal = *modals[index];
            const int position = static_cast<int>(index);
            modal.SetDrawOrder(info->modalsOrderMin + position * info->modalsOrderDelta);
            Engine::GameObject& object = modal.gameObject();
            object.SetName(fmt::format("{0}({1})", BaseName(object.name()), position));
        }
    }

    /// The name without a trailing part in parentheses.
    static std::string BaseName(const std::string& name) {
        if (name.empty() || name.back() != ')') {
            return name;
        }
        const std::size_t open = name.rfind('(');
        return open == std::string::npos ? name : name.substr(0, open);
    }

    std::shared_ptr<const void> life = std::make_shared<int>(0);
    std::vector<Engine::Ref<TModal>> stack;
    std::map<std::type_index, std::vector<ShowReaction<Engine::Component>>> showReactions;
    Engine::DI::Container* container;
    ModalsInfo* info;
};

} // namespace Game::UI
