/*
 * Tests how scene loads are queued and carried out. The fixture registers builder functions under
 * scene names; LoadScene leaves a pending request, and runtime.Step swaps the scenes after the
 * LateTick hooks and before the Render hooks of that frame. The old scene's objects are destroyed
 * before the new ones wake, while objects moved to the persistent scene stay. Probes and event
 * listeners write to one shared journal, so the tests compare call order as text and clear it
 * before the part they check.
 */
#include "engine/core/SceneManager.h"

#include "CoreTestSupport.h"
#include "engine/core/IObjectInjector.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

namespace CoreTests {
namespace {

using Engine::FramePhase;
using Engine::GameObject;
using Engine::Ref;
using Engine::Scene;

class SceneManagerTest : public RuntimeTest {
protected:
    SceneManagerTest() : scenes(runtime.sceneManager()) {
        for (const char* name : {"Menu", "Location_1"}) {
            // Builders run later, inside Step, so name is captured by value; it points to a string
            // literal, which outlives the loop.
            scenes.RegisterScene(name, [this, name](Scene& scene) {
                GameObject& root = scene.CreateGameObject(std::string(name) + "Root");
                root.AddComponent<Probe>(journal, name);
                scene.CreateGameObject("Label", &root.transform());
            });
        }
    }

    Engine::SceneManager& scenes;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    scenes.LoadScene("Menu");
    runtime.Step(Frame);
    ASSERT_EQ(scenes.activeScene().name(), "Menu");
    const Ref<GameObject> menuRoot = scenes.Find("MenuRoot");
    ASSERT_TRUE(menuRoot);
    EXPECT_EQ(scenes.Find("MenuRoot/Label")->transform().parent(), &menuRoot->transform());

    std::string sceneSeenByLateTick;
    bool rootAliveInLateTick = false;
    runtime.AddFrameHook(FramePhase::LateTick, [&] {
        sceneSeenByLateTick = scenes.activeScene().name();
        rootAliveInLateTick = static_cast<bool>(menuRoot);
    });
    std::string sceneSeenByRender;
    runtime.AddFrameHook(FramePhase::Render, [&] { sceneSeenByRender = scenes.activeScene().name(); });
    scenes.LoadScene("Location_1");
    EXPECT_EQ(scenes.pendingLoad(), std::optional<std::string>("Location_1"));
    // Drops what Menu wrote while loading, so the Only checks below see just the second load.
    journal.clear();

    runtime.Step(Frame);

    EXPECT_EQ(sceneSeenByLateTick, "Menu");
    EXPECT_TRUE(rootAliveInLateTick);
    EXPECT_EQ(sceneSeenByRender, "Location_1");
    EXPECT_FALSE(menuRoot);
    EXPECT_FALSE(scenes.pendingLoad());
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"Menu.OnDestroy"}));
    EXPECT_EQ(Only(journal, "Awake"), (Journal{"Location_1.Awake"}));
    EXPECT_EQ(scenes.activeScene().rootCount(), 1u);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveStayAcrossLoads) {
    GameObject& keeper = Create("Keeper");
    GameObject& child = Create("Child", &keeper.transform());
    child.AddComponent<Probe>(journal, "kept");
    // Carries no Probe, so its end shows in droppedHandle and not in the journal, which is left
    // with Menu's OnDestroy alone.
    GameObject& dropped = Create("Dropped");
    child.DontDestroyOnLoad(); // moves its root, with the whole hierarchy
    const Ref<GameObject> keeperHandle(keeper);
    const Ref<GameObject> droppedHandle(dropped);

    scenes.LoadScene("Menu");
    runtime.Step(Frame);
    scenes.LoadScene("Location_1");
    runtime.Step(Frame);

    EXPECT_TRUE(keeperHandle);
    EXPECT_FALSE(droppedHandle);
    EXPECT_EQ(&keeper.scene(), &scenes.persistentScene());
    EXPECT_EQ(&child.scene(), &scenes.persistentScene());
    EXPECT_EQ(scenes.Find("Keeper/Child"), &child);
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"Menu.OnDestroy"}));
    EXPECT_EQ(scenes.FindObjectsOfType<Probe>().size(), 2u); // the kept one and Location_1's
}

TEST_F(SceneManagerTest, EventsSurroundTheLoadAndTheLastRequestOfAFrameWins) {
    // Makes a listener that records the event, the scene name and the root count at that moment.
    // With Stray as the sole root, unloading reads "Untitled 1" and unloaded, after its
    // destruction, "Untitled 0".
    auto describe = [this](const char* what) {
        return [this, what](Scene& scene) {
            journal.push_back(std::string(what) + " " + scene.name() + " " +
                              std::to_string(scene.rootCount()));
        };
    };
    scenes.OnSceneUnloadingEvent.AddListener(describe("unloading"));
    scenes.OnSceneUnloadedEvent.AddListener(describe("unloaded"));
    scenes.OnSceneLoadedEvent.AddListener(describe("loaded"));
    Create("Stray").AddComponent<Probe>(journal, "stray");
    journal.clear();

    scenes.LoadScene("Menu");
    scenes.LoadScene("Location_1");
    runtime.Step(Frame);

    // The old scene still runs its whole frame before the swap. No Menu entry appears, because the
    // second request replaced the first before any step and Menu was never built.
    const Journal expected = {"stray.Start",         "stray.FixedUpdate",    "stray.Update",
                              "stray.LateUpdate",    "unloading Untitled 1", "stray.OnDisable",
                              "stray.OnDestroy",     "unloaded Untitled 0",  "Location_1.Awake",
                              "Location_1.OnEnable", "loaded Location_1 1"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndNothingChanges) {
    TestSupport::LogCapture log;
    const Ref<GameObject> stray(Create("Stray"));
    scenes.LoadScene("Nowhere");
    runtime.Step(Frame);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SceneManager: scene 'Nowhere' is not registered"));
    EXPECT_TRUE(stray);
    EXPECT_EQ(scenes.activeScene().name(), Engine::SceneManager::InitialSceneName);
}

/// Records which objects it injected, and whether their probes were awake at that moment.
class RecordingInjector : public Engine::IObjectInjector {
public:
    // An entry in the journal here means some probe has already woken, and the flag then stays set
    // for the later roots.
    void InjectGameObject(GameObject& root) override {
        injected.push_back(root.name());
        awakeAtInjection = awakeAtInjection || !journal->empty();
    }

    Journal* journal = nullptr;
    std::vector<std::string> injected;
    bool awakeAtInjection = false;
};

TEST_F(SceneManagerTest, SceneInjectorSeesTheBuiltObjectsBeforeTheyWake) {
    RecordingInjector injector;
    injector.journal = &journal;
    scenes.RegisterScene("Scoped", [&](Scene& scene) {
        // The injector lives on the test's stack, so it must still exist when Step finishes the
        // load and hands over A and B.
        scene.SetObjectInjector(&injector);
        scene.CreateGameObject("A").AddComponent<Probe>(journal, "A");
        scene.CreateGameObject("B").AddComponent<Probe>(journal, "B");
        EXPECT_TRUE(journal.empty()); // nothing wakes while the builder runs
    });
    scenes.LoadScene("Scoped");
    runtime.Step(Frame);

    EXPECT_EQ(injector.injected, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(injector.awakeAtInjection);
    // Each object wakes and is enabled before the next one wakes. No Start follows yet, as the
    // swap comes after this frame's updates.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
}

} // namespace
} // namespace CoreTests
