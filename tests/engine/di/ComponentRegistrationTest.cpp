/*
 * Tests how a scope hands out components that live on game objects: one that already exists, one
 * looked up in the hierarchy, one put on a new object and one found on a template copy. A test
 * fills a ContainerBuilder, builds a scope and resolves InjectProbe, whose recorded fields show
 * whether and when injection ran. The fixture supplies a Runtime with an active scene and two
 * templates. Failures are checked twice, as a thrown ResolveError and as a logged error.
 */
#include "SceneProbe.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/di/ContainerBuilder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace DiTest {
namespace {

using Engine::DI::Container;
using Engine::DI::ContainerBuilder;
using Engine::DI::ResolveError;

constexpr float kFrame = 1.0f / 60.0f;

class ComponentRegistrations : public ::testing::Test {
protected:
    void SetUp() override {
        // The offset (0, 0, 5) is a mark that the template test reads back to prove its copy was
        // made by this function.
        Engine::Templates::Register("Probe", [](Engine::GameObject& copy) {
            copy.AddComponent<InjectProbe>();
            copy.transform().SetLocalPosition(Engine::Vector3{0, 0, 5});
        });
        // Adds nothing, so a copy of it cannot satisfy a request for InjectProbe.
        Engine::Templates::Register("Empty", [](Engine::GameObject&) {});
    }

    Engine::Scene& scene() { return runtime.sceneManager().activeScene(); }

    // Takes a plain function pointer, so the lambdas passed in cannot capture and receive the
    // scope as an argument instead. The log capture has to exist before resolve runs. Pass the
    // message without the "Container: " prefix, which is added here.
    void ExpectFailure(Container& scope, void (*resolve)(Container&), const std::string& message) {
        TestSupport::LogCapture log;
        EXPECT_THROW(resolve(scope), ResolveError);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Container: " + message)) << message;
    }

    Engine::Runtime runtime;
};

TEST_F(ComponentRegistrations, ExistingComponentResolvesUntilItsObjectIsDestroyed) {
    Engine::GameObject& object = scene().CreateGameObject("View");
    auto& probe = object.AddComponent<InjectProbe>();
    ContainerBuilder builder;
    builder.RegisterComponent(probe).AsSelf();
    auto scope = builder.Build();
    EXPECT_EQ(&scope->Resolve<InjectProbe>(), &probe);
    EXPECT_EQ(probe.injections, 0); // scene objects are injected by their scene's scope

    // The scope outlives the object here, so the registration has to notice the loss and fail by
    // name rather than hand out a dead reference.
    Engine::DestroyImmediate(object);
    ExpectFailure(
        *scope, [](Container& s) { s.Resolve<InjectProbe>(); },
        "DiTest::InjectProbe registered in this scope no longer exists.");
}

TEST_F(ComponentRegistrations, HierarchyLookupFindsTheComponentInTheScopeScene) {
    // The holder is inactive and the probe sits below it, so the lookup has to enter inactive
    // branches and go deeper than the root objects.
    scene().CreateGameObject("Holder").SetActive(false);
    auto& probe =
        scene().CreateGameObject("Inner", &scene().Find("Holder")->transform()).AddComponent<InjectProbe>();
    ContainerBuilder builder;
    builder.SetScene(scene());
    builder.RegisterComponentInHierarchy<InjectProbe>();
    auto scope = builder.Build();
    EXPECT_EQ(&scope->Resolve<InjectProbe>(), &probe);
}

TEST_F(ComponentRegistrations, HierarchyLookupOfAScopeWithoutSceneSearchesTheSurvivingObjectsToo) {
    Engine::GameObject& kept = scene().CreateGameObject("Kept");
    auto& probe = kept.AddComponent<InjectProbe>();
    // The builder below gets no scene, so its lookup must also reach an object that is marked to
    // survive scene loads.
    kept.DontDestroyOnLoad();
    ContainerBuilder builder;
    builder.RegisterComponentInHierarchy<InjectProbe>();
    auto scope = builder.Build();
    EXPECT_EQ(&scope->Resolve<InjectProbe>(), &probe);
}

TEST_F(ComponentRegistrations, EmptyDesignerReferenceIsReportedAtRegistrationAndResolution) {
    TestSupport::LogCapture log;
    ContainerBuilder builder;
    // The cast gives the null pointer a component type, which the message can then name. The
    // registration only logs, Build still succeeds, and the throw comes with Resolve.
    builder.RegisterComponent(static_cast<InjectProbe*>(nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "ContainerBuilder: RegisterComponent was given no DiTest::InjectProbe."));
    auto scope = builder.Build();
    EXPECT_THROW(scope->Resolve<InjectProbe>(), ResolveError);
}

TEST_F(ComponentRegistrations, HierarchyLookupWithoutAMatchFails) {
    ContainerBuilder builder;
    builder.SetScene(scene());
    builder.RegisterComponentInHierarchy<InjectProbe>();
    auto scope = builder.Build();
    ExpectFailure(
        *scope, [](Container& s) { s.Resolve<InjectProbe>(); },
        "No DiTest::InjectProbe found in the scene '" + scene().name() + "'.");
}

TEST_F(ComponentRegistrations, NewGameObjectIsMadeOnFirstResolutionAndInjectedBeforeItWakes) {
    ContainerBuilder builder;
    builder.Register<Greeter>().As<IGreeter>();
    builder.RegisterComponentOnNewGameObject<InjectProbe>("Audio").WithParameter("label", "music");
    auto scope = builder.Build();
    // Building creates no object; "Audio" appears with the first Resolve below, and the second
    // Resolve returns the same component.
    EXPECT_EQ(scene().Find("Audio"), nullptr);

    InjectProbe& probe = scope->Resolve<InjectProbe>();
    EXPECT_EQ(&scope->Resolve<InjectProbe>(), &probe);
    EXPECT_EQ(scene().Find("Audio"), &probe.gameObject());
    EXPECT_EQ(probe.injections, 1);
    // The probe sets this flag when Awake has not run at injection time. Together with awoken it
    // proves the order, and since no frame was stepped, both happened inside Resolve.
    EXPECT_TRUE(probe.injectedBeforeAwake);
    EXPECT_TRUE(probe.awoken);
    EXPECT_EQ(probe.parameter, "music");
    EXPECT_EQ(probe.greeter, &scope->Resolve<IGreeter>());
}

TEST_F(ComponentRegistrations, TemplateCopyIsMadeOnFirstResolutionAndInjected) {
    ContainerBuilder builder;
    builder.RegisterComponentFromTemplate<InjectProbe>("Probe").WithParameter("label", "audio");
    auto scope = builder.Build();
    InjectProbe& probe = scope->Resolve<InjectProbe>();
    EXPECT_EQ(&scope->Resolve<InjectProbe>(), &probe);
    EXPECT_EQ(probe.injections, 1);
    EXPECT_TRUE(probe.injectedBeforeAwake);
    EXPECT_EQ(probe.parameter, "audio");
    EXPECT_EQ(probe.transform().position(), (Engine::Vector3{0, 0, 5}));
}

TEST_F(ComponentRegistrations, TemplateWithoutTheComponentFailsAndLeavesNoCopy) {
    ContainerBuilder builder;
    builder.RegisterComponentFromTemplate<InjectProbe>("Empty");
    auto scope = builder.Build();
    ExpectFailure(
        *scope, [](Container& s) { s.Resolve<InjectProbe>(); },
        "The template 'Empty' has no DiTest::InjectProbe.");
    // Roots are counted after a whole frame, so a copy whose removal is put off until later in the
    // frame has gone by then. The test creates no objects itself, hence 0.
    runtime.Step(kFrame);
    EXPECT_EQ(scene().rootCount(), 0u);
}

TEST_F(ComponentRegistrations, InjectionReachesEveryComponentOfTheHierarchy) {
    Engine::GameObject& top = scene().CreateGameObject("Top");
    Engine::GameObject& inner = scene().CreateGameObject("Inner", &top.transform());
    inner.SetActive(false);
    auto& first = top.AddComponent<InjectProbe>();
    auto& second = inner.AddComponent<InjectProbe>();
    // An empty scope is enough, because the probe asks with TryResolve and TryParameter, which
    // give null for what is not registered.
    auto scope = ContainerBuilder().Build();
    scope->InjectGameObject(top);
    EXPECT_EQ(first.injections, 1);
    EXPECT_EQ(second.injections, 1);
    EXPECT_EQ(second.scope, scope.get());
}

} // namespace
} // namespace DiTest
