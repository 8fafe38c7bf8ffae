/*
 * Checks how objects are built from named templates and how resources are found by type and name.
 * A template is a function that fills in a root object; Instantiate runs it, lets an injector hand
 * services to the new components and only then wakes them. The components write to the journal as
 * they wake, which shows whether injection came first. Templates and resources are registered
 * while a runtime exists, and resources end with it.
 */
#include "engine/core/Instantiate.h"

#include "CoreTestSupport.h"
#include "engine/core/IObjectInjector.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <stdexcept>

namespace CoreTests {
namespace {

using Engine::GameObject;
using Engine::InstantiateOptions;
using Engine::Vector3;

/// A component that needs a collaborator before it wakes.
class NeedsService : public Engine::Component {
public:
    explicit NeedsService(Journal& journal) : journal_(journal) {}
    // Points into the injector that filled it in, so it is valid only as long as that injector
    // lives.
    const std::string* service = nullptr;

protected:
    // Records whether the service was there at the moment of waking; filling it in later would not
    // change the entry.
    void Awake() override {
        journal_.push_back(service == nullptr ? "Awake without service" : "Awake with " + *service);
    }

private:
    Journal& journal_;
};

/// Hands a service to every NeedsService of the copy, like a container scope does.
class ServiceInjector : public Engine::IObjectInjector {
public:
    explicit ServiceInjector(std::string name) : service(std::move(name)) {}
    void InjectGameObject(GameObject& root) override {
        // Counted before the throw, so a failed injection counts as a call too.
        ++calls;
        if (fail) {
            throw std::runtime_error("no registration for NeedsService");
        }
        // Covers the root and its children: the component on Body needs the service as much as the
        // one on the root.
        for (NeedsService* component : root.GetComponentsInChildren<NeedsService>(true)) {
            component->service = &service;
        }
    }
    std::string service;
    int calls = 0;
    bool fail = false;
};

class InstantiateTest : public RuntimeTest {
protected:
    // The base fixture, with its runtime, is complete before this body runs, so the template has a
    // runtime to be registered with.
    InstantiateTest() {
        Engine::Templates::Register("Unit", [this](GameObject& root) {
            // An unusual position, so that a test can tell the template's own placement from one
            // passed to Instantiate.
            root.transform().SetLocalPosition({9, 9, 9});
            root.AddComponent<NeedsService>(journal);
            // Made in the root's own scene and under the root, so each copy has two NeedsService
            // components and writes two entries.
            GameObject& body = root.scene().CreateGameObject("Body", &root.transform());
            body.AddComponent<NeedsService>(journal);
        });
    }
};

TEST_F(InstantiateTest, InjectorRunsBeforeAnyComponentOfTheCopyWakes) {
    ServiceInjector sceneInjector("scene service");
    ServiceInjector runtimeInjector("root service");
    runtime.SetObjectInjector(&runtimeInjector);

    GameObject* first = Engine::Instantiate("Unit", Vector3{1, 2, 3}, Engine::Quaternion::Euler(0, 90, 0));
    // From here on the active scene has its own injector, which must win over the one set for the
    // whole runtime.
    runtime.sceneManager().activeScene().SetObjectInjector(&sceneInjector);
    GameObject* second = Engine::Instantiate("Unit");

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(journal, (Journal{"Awake with root service", "Awake with root service",
                                "Awake with scene service", "Awake with scene service"}));
    // One call for each copy, not for each component: every injector served two components in a
    // single call.
    EXPECT_EQ(runtimeInjector.calls, 1);
    EXPECT_EQ(sceneInjector.calls, 1);
    EXPECT_EQ(first->name(), "Unit");
    EXPECT_EQ(first->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(second->transform().position(), (Vector3{9, 9, 9})); // the template's own placement
    EXPECT_NE(first, second);
    // Compares addresses, so the child must hold the injector's own string and not an equal one.
    EXPECT_EQ(first->transform().Find("Body")->GetComponent<NeedsService>()->service,
              &runtimeInjector.service);
}

TEST_F(InstantiateTest, CopyGoesUnderTheParentAndAGivenInjectorWins) {
    ServiceInjector sceneInjector("scene service");
    ServiceInjector modalInjector("modal service");
    runtime.sceneManager().activeScene().SetObjectInjector(&sceneInjector);
    GameObject& parent = Create("Board");
    parent.transform().SetPosition({10, 0, 0});
    InstantiateOptions options;
    options.parent = &parent.transform();
    // A world position: under a parent at (10, 0, 0) it becomes the local position (0, 0, 5)
    // checked below.
    options.position = Vector3{10, 0, 5};
    options.injector = &modalInjector;

    GameObject* copy = Engine::Instantiate("Unit", options);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{0, 0, 5}));
    // The injector in the options replaces the scene's one; it does not run in addition to it.
    EXPECT_EQ(sceneInjector.calls, 0);
    EXPECT_EQ(journal.front(), "Awake with modal service");
}

TEST_F(InstantiateTest, FailingInjectionLeavesNoHalfMadeCopy) {
    TestSupport::LogCapture log;
    ServiceInjector injector("service");
    injector.fail = true;
    runtime.SetObjectInjector(&injector);

    // The injector's exception must not reach the caller, who gets null; the reason goes to the
    // log.
    EXPECT_EQ(Engine::Instantiate("Unit"), nullptr);

    EXPECT_TRUE(journal.empty()); // nothing woke
    // The root and its Body had been built before the injector threw, so both must be gone again.
    EXPECT_EQ(runtime.sceneManager().activeScene().objectCount(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception,
                             "Instantiate: copying 'Unit' failed: no registration for NeedsService"));
}

TEST_F(InstantiateTest, UnknownTemplateIsReported) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Instantiate("Missing"), nullptr);
    // Logged as an error, unlike the failed injection, which is logged as an exception.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Instantiate: no template named 'Missing'"));
}

TEST_F(InstantiateTest, TemplateWithInactiveRootWakesWhenActivated) {
    Engine::Templates::Register("Hidden", [this](GameObject& root) {
        root.AddComponent<Probe>(journal, "hidden");
        // The template switches off its own root, and the copy must stay off instead of being
        // activated at the end of Instantiate.
        root.SetActive(false);
    });
    GameObject* copy = Engine::Instantiate("Hidden");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    // Activation wakes and enables the component at once. There is no Start entry, as no frame has
    // been stepped.
    EXPECT_EQ(journal, (Journal{"hidden.Awake", "hidden.OnEnable"}));
}

struct Clip {
    float length = 0.0f;
};

TEST_F(InstantiateTest, ResourcesAreFoundByTypeAndName) {
    Engine::Resources::Register("ShieldFX", std::make_shared<Clip>(Clip{0.5f}));
    // Shares its name with the clip. The type is part of the key, so neither entry replaces the
    // other.
    Engine::Resources::Register("ShieldFX", std::make_shared<std::string>("not a clip"));

    ASSERT_NE(Engine::Resources::Load<Clip>("ShieldFX"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<Clip>("ShieldFX")->length, 0.5f);
    EXPECT_EQ(*Engine::Resources::Load<std::string>("ShieldFX"), "not a clip");
    EXPECT_EQ(Engine::Resources::Load<Clip>("ChainLightningFX"), nullptr);
    EXPECT_NE(Engine::Templates::Find("Unit"), nullptr);
}

// Uses no fixture, so no runtime exists at first, and a lookup must then give null.
TEST(ResourcesWithoutRuntime, LoadGivesNothing) {
    EXPECT_EQ(Engine::Resources::Load<Clip>("ShieldFX"), nullptr);
    {
        Engine::Runtime runtime;
        // Belongs to the runtime of this block and must vanish with it, so the next runtime does
        // not find the name.
        Engine::Resources::Register("ShieldFX", std::make_shared<Clip>());
    }
    Engine::Runtime next;
    EXPECT_EQ(Engine::Resources::Load<Clip>("ShieldFX"), nullptr); // each runtime starts clean
}

} // namespace
} // namespace CoreTests
