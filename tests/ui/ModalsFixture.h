#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalsController.h"
#include "ui/Modals/ModalsInfo.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace UiModalTests {

using CanvasModalsController = Game::UI::ModalsController<Game::UI::CanvasModal>;

/// Content classes that mark which window a modal is.
class AlphaContent : public Engine::Component {};
class BetaContent : public Engine::Component {};
class GammaContent : public Engine::Component {};
/// Sits on two templates, so it names neither.
class SharedContent : public Engine::Component {};

constexpr float kFrame = 0.1f;

/// A scope with the modals controller over canvas modals, as the location scope registers it, and
/// ModalsInfo with the templates the tests add. Real time follows the stepped frames.
class ModalsFixture : public ::testing::Test {
protected:
    ModalsFixture() {
        runtime.SetRealClock([this] { return runtime.time().unscaledTime; });
    }

    void SetUp() override {
        scope = Engine::DI::RootScope::Build(runtime, [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(info);
            builder.Register<CanvasModalsController>().AsImplementedInterfaces().AsSelf();
            Configure(builder);
        });
        controller = &scope->Resolve<CanvasModalsController>();
    }

    /// Open modals go first, while the listeners of derived fixtures still exist.
    void TearDown() override {
        for (Game::UI::IModal* modal : controller->Stack()) {
            Engine::DestroyImmediate(modal->gameObject());
        }
        scope->Dispose();
    }

    /// Extra registrations of the scope.
    virtual void Configure(Engine::DI::ContainerBuilder& /*builder*/) {}

    /// A modal window template: canvas, group and CanvasModal on the root, then `content`, with a
    /// full-screen background button when `tapableBackground`. The template is listed in ModalsInfo.
    std::shared_ptr<const Engine::Template> AddModal(const std::string& name,
                                                     std::function<void(Engine::GameObject&)> content,
                                                     bool tapableBackground = false, bool reusable = false) {
        Engine::Templates::Register(name, [content, tapableBackground, reusable](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>();
            root.AddComponent<Engine::UI::Canvas>();
            root.AddComponent<Engine::UI::CanvasGroup>();
            auto& modal = root.AddComponent<Game::UI::CanvasModal>();
            modal.isReusable = reusable;
            if (tapableBackground) {
                Engine::GameObject& background =
                    Engine::UI::RectTransform::CreateObject("Background", &root.transform());
                modal.tapableBackground = background.AddComponent<Engine::UI::Button>();
            }
            if (content) {
                content(root);
            }
        });
        auto modalPrefab = Engine::Templates::Find(name);
        info->modalPrefabs.push_back(modalPrefab);
        info->Enable();
        return modalPrefab;
    }

    template <class TContent>
    std::shared_ptr<const Engine::Template>
    AddModalWith(const std::string& name, bool tapableBackground = false, bool reusable = false) {
        return AddModal(
            name, [](Engine::GameObject& root) { root.AddComponent<TContent>(); }, tapableBackground,
            reusable);
    }

    void Frame() { runtime.Step(kFrame); }

    Engine::Runtime runtime;
    std::shared_ptr<Game::UI::ModalsInfo> info = std::make_shared<Game::UI::ModalsInfo>();
    std::shared_ptr<Engine::DI::Container> scope;
    CanvasModalsController* controller = nullptr;
};

} // namespace UiModalTests
