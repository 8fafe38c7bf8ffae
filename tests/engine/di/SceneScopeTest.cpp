/*
 * Tests scopes that are tied to scenes. The fixture builds a root scope for the runtime and
 * registers functions that fill a scene with objects and then build its scope, which injects those
 * objects before they wake and ends when the scene is unloaded. Load requests a scene and runs one
 * frame, after which the tests read the probe's fields and the journal. Where a scene has no scope
 * of its own, the root injects the copies made in it.
 */
#include "engine/di/SceneScope.h"

#include "LifecycleServices.h"
#include "SceneProbe.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace DiTest {
namespace {

using Engine::DI::Container;
using Engine::DI::ContainerBuilder;
using Engine::DI::ResolveError;
using Engine::DI::RootScope;
using Engine::DI::SceneScope;
using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

/// A view that talks to a scoped service until its own end, as views that unsubscribe in OnDestroy do.
class ServiceUsingView : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override {
        service = &container.Resolve<StartDisposeService<1>>();
    }
    // Uses the service without a null check, so it must have been injected and must still exist
    // when the view ends. Freeing services before the views' OnDestroy would leave this pointer
    // dangling.
    void OnDestroy() override { service->recorder.Write("viewOnDestroy"); }

    StartDisposeService<1>* service = nullptr;
};

class SceneScopes : public ::testing::Test {
protected:
    void SetUp() override {
        // Built before any scene is loaded, since scene scopes become its children and find the
        // journal through it.
        root = RootScope::Build(runtime, [this](ContainerBuilder& b) { b.RegisterInstance(journal); });
        Engine::Templates::Register("Probe",
                                    [](Engine::GameObject& copy) { copy.AddComponent<InjectProbe>(); });
        runtime.sceneManager().RegisterScene("Location", [this](Engine::Scene& scene) {
            Engine::GameObject& view = scene.CreateGameObject("View");
            scene.CreateGameObject("Child", &view.transform()).AddComponent<InjectProbe>();
            view.AddComponent<ServiceUsingView>();
            // Comes after the objects are created, so the hierarchy lookup has a probe to find.
            // The fixture's pointer is an extra owner, so a test that expects the scope to be
            // freed has to let go of it first.
            locationScope = SceneScope::Build(scene, [](ContainerBuilder& b) {
                b.Register<Greeter>().As<IGreeter>();
                b.Register<StartDisposeService<1>>();
                b.RegisterComponentInHierarchy<InjectProbe>();
            });
        });
        runtime.sceneManager().RegisterScene("Menu", [](Engine::Scene&) {});
        runtime.sceneManager().RegisterScene("Broken", [](Engine::Scene& scene) {
            // The callback throws during Build, so the exception leaves the scene's building
            // function as well and is logged by the SceneManager.
            SceneScope::Build(scene, [](ContainerBuilder& b) {
                b.RegisterBuildCallback([](Container&) { throw std::runtime_error("bad designer data"); });
            });
        });
    }

    // Ends the root, and with it the scopes below it, while the runtime and the journal still
    // exist.
    void TearDown() override { root->Dispose(); }

    // One frame is run with the load, but the scene's services start only in the following one,
    // which is why some tests step once more.
    void Load(const char* scene) {
        runtime.sceneManager().LoadScene(scene);
        runtime.Step(kFrame);
    }

    Journal journal; // outlives the runtime: views write to it while the runtime ends
    Engine::Runtime runtime;
    std::shared_ptr<Container> root;
    std::shared_ptr<Container> locationScope;
};

TEST_F(SceneScopes, SceneObjectsAreInjectedFromTheSceneScopeBeforeTheyWake) {
    Load("Location");
    ASSERT_TRUE(locationScope);
    // SceneScope::Build was not given a parent, so it has to find the root scope by itself.
    EXPECT_EQ(locationScope->Parent(), root.get());
    auto* probe = runtime.sceneManager().activeScene().Find("View/Child")->GetComponent<InjectProbe>();
    EXPECT_EQ(probe->injections, 1);
    EXPECT_TRUE(probe->injectedBeforeAwake);
    EXPECT_EQ(probe->scope, locationScope.get());
    EXPECT_EQ(probe->greeter, &locationScope->Resolve<IGreeter>());
    EXPECT_EQ(&locationScope->Resolve<InjectProbe>(), probe);
    EXPECT_EQ(&locationScope->Resolve<Journal>(), &journal);
}

TEST_F(SceneScopes, TemplateCopiesInTheSceneAreInjectedFromItsScope) {
    Load("Location");
    // One copy is made by the free function and one by the scope. No frame is stepped before the
    // checks, so injection and Awake must both happen inside the call.
    Engine::GameObject* byScene = Engine::Instantiate("Probe");
    Engine::GameObject* byScope =
        locationScope->Instantiate("Probe", Engine::Vector3{1, 2, 3}, Engine::Quaternion::Identity());
    for (Engine::GameObject* copy : {byScene, byScope}) {
        ASSERT_NE(copy, nullptr);
        auto* probe = copy->GetComponent<InjectProbe>();
        EXPECT_EQ(probe->injections, 1);
        EXPECT_TRUE(probe->injectedBeforeAwake);
        EXPECT_TRUE(probe->awoken);
        EXPECT_EQ(probe->scope, locationScope.get());
    }
    EXPECT_EQ(byScope->transform().position(), (Engine::Vector3{1, 2, 3}));
}

TEST_F(SceneScopes, UnloadingTheSceneEndsItsScopeAndTheRootTakesOverInjection) {
    Load("Location");
    // Lets the services start now, so that no Start line gets into the journal after it is
    // cleared.
    runtime.Step(kFrame);
    journal.lines.clear();
    std::weak_ptr<Container> watch = locationScope;
    // Gives up the fixture's ownership, so unloading the scene can free the scope and the weak
    // pointer can show it.
    locationScope.reset();
    Load("Menu");
    // Services are disposed while the views exist, and freed only after the views' OnDestroy ran.
    EXPECT_THAT(journal.lines,
                ElementsAre("startDispose1.Dispose", "startDispose1.viewOnDestroy", "startDispose1.destroy"));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(runtime.sceneManager().activeScene().objectInjector(), nullptr);

    // "Menu" builds no scope, so the root injects this copy. The root has no IGreeter, hence the
    // null greeter.
    auto* probe = Engine::Instantiate("Probe")->GetComponent<InjectProbe>();
    EXPECT_EQ(probe->scope, root.get());
    EXPECT_EQ(probe->greeter, nullptr);
}

TEST_F(SceneScopes, AFailedBuildLeavesTheSceneWithoutItsInjector) {
    TestSupport::LogCapture log;
    Load("Broken");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "SceneManager: building 'Broken': bad designer data"));
    // The scope that failed to build must not stay behind as the scene's injector; the copy made
    // next falls back to the root.
    EXPECT_EQ(runtime.sceneManager().activeScene().objectInjector(), nullptr);
    EXPECT_EQ(Engine::Instantiate("Probe")->GetComponent<InjectProbe>()->scope, root.get());
}

TEST_F(SceneScopes, LoadingTheSceneAgainBuildsAFreshScope) {
    Load("Location");
    // Kept only to compare addresses. The old scope may be gone after the second load, so neither
    // of these raw pointers is followed.
    Container* first = locationScope.get();
    IGreeter* firstGreeter = &locationScope->Resolve<IGreeter>();
    std::weak_ptr<Container> watch = locationScope;
    Load("Location");
    // Either outcome will do: the old scope is freed, or it has ended but is still held. Testing
    // expired() first avoids calling through a null pointer.
    EXPECT_TRUE(watch.expired() || watch.lock()->IsDisposed());
    EXPECT_FALSE(locationScope->IsDisposed());
    EXPECT_NE(locationScope.get(), first);
    EXPECT_NE(&locationScope->Resolve<IGreeter>(), firstGreeter);
}

TEST_F(SceneScopes, CopyInItsOwnChildScopeGetsTheExtrasAndEndsTheScopeWithIt) {
    Load("Location");
    runtime.Step(kFrame); // the scene's own services start
    auto source = Engine::Templates::Find("Probe");
    ASSERT_TRUE(source);
    // The scope borrows this local, so it has to outlive the copy's scope, which ends with the
    // copy below.
    Hidden argument;
    Engine::GameObject* copy =
        locationScope->InstantiateInChildScope(*source, [&](ContainerBuilder& b, Engine::GameObject& root) {
            // The copy exists by now but has not been injected, so what is registered here can
            // reach its components. The parameter root is the copy's top object and hides the
            // fixture's root scope.
            b.RegisterComponent(root.GetComponent<InjectProbe>()).AsSelf();
            b.RegisterArguments({Engine::DI::Argument::Of(argument)});
            b.Register<StartDisposeService<2>>();
        });
    ASSERT_NE(copy, nullptr);
    auto* probe = copy->GetComponent<InjectProbe>();
    EXPECT_EQ(probe->injections, 1);
    EXPECT_TRUE(probe->injectedBeforeAwake);
    EXPECT_TRUE(probe->awoken);
    ASSERT_NE(probe->scope, locationScope.get());
    // The copy has a scope of its own below the scene's, which is how it still reaches the journal
    // registered in the root.
    EXPECT_EQ(probe->scope->Parent(), locationScope.get());
    EXPECT_EQ(&probe->scope->Resolve<InjectProbe>(), probe);
    EXPECT_EQ(&probe->scope->Resolve<Journal>(), &journal);
    EXPECT_EQ(probe->greeter, static_cast<IGreeter*>(&argument)); // the argument hides the scene's greeter

    journal.lines.clear();
    // Takes effect during the next frame and not at once, so the new service still gets its Start
    // before the end of the copy disposes and frees it.
    Engine::Destroy(copy);
    runtime.Step(kFrame);
    EXPECT_THAT(journal.lines,
                ElementsAre("startDispose2.Start", "startDispose2.Dispose", "startDispose2.destroy"));
}

} // namespace
} // namespace DiTest
