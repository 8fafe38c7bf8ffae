/*
 * Checks how the camera moves between areas: where it starts, how it glides, and which requests it
 * ignores. The parameterized fixture builds a dependency scope with camera and controller, then
 * instantiates two areas whose holders serve as glide targets. Tests ask the controller for an
 * area by type, advance the runtime in fixed frames, and compare the camera with the area's place.
 * Each of them runs in perspective and in orthographic mode. Two further tests work on a
 * controller made by hand, without a scope.
 */
#include "camera/CameraMoveController.h"

#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveAreaDirectTransitionHolder.h"
#include "camera/StartingCameraMoveArea.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace CameraTests {
namespace {

using Game::Camera::CameraMoveArea;
using Game::Camera::CameraMoveAreaDirectTransitionHolder;
using Game::Camera::CameraMoveAreaType;
using Game::Camera::CameraMoveController;
using Game::Camera::StartingCameraMoveArea;

// Seconds per simulated frame. Waits for an arrival add two of these, so that a glide ending
// between frames is not missed.
constexpr float kFrame = 0.05f;

struct AreaSetup {
    CameraMoveAreaType type;
    Engine::Vector3 position;
    Engine::Vector3 euler;
    float orthographicSize;
    float duration;
    bool starting;
};

// The two areas differ in place, turn and size, and neither size equals the 3 the camera starts
// with, so a size that was wrongly changed or wrongly kept shows up.
const AreaSetup kMerge{CameraMoveAreaType::Merge, {0, 10, -10}, {45, 0, 0}, 6.0f, 1.0f, true};
const AreaSetup kBattle{CameraMoveAreaType::Battle, {40, 20, -5}, {60, 30, 0}, 12.0f, 0.8f, false};

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

/// A location camera with a merge area (the starting one) and a battle area, each a glide target, built
/// the way the scene builds them: areas are template copies injected from the scope.
class CameraAreas : public ::testing::TestWithParam<bool> {
protected:
    // The order matters: the camera must be registered before the controller that needs it is
    // resolved, and the listener is attached before the areas exist, so an event raised by the
    // starting area would be recorded.
    void SetUp() override {
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->orthographic = GetParam();
        camera->orthographicSize = 3.0f;
        scope = Engine::DI::RootScope::Build(runtime, [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterComponent(*camera);
            // Registered under its interfaces and under its own type; the resolve by class below
            // needs the latter.
            builder.Register<CameraMoveController>().AsImplementedInterfaces().AsSelf();
        });
        controller = &scope->Resolve<CameraMoveController>();
        controller->OnCameraMoveAreaTypeChangedEvent.AddListener(
            [this](const CameraMoveAreaType& type) { events.push_back(type); });
        merge = MakeArea(kMerge, "MergeArea");
        battle = MakeArea(kBattle, "BattleArea");
    }

    // Ends the scope while the runtime and its objects still exist.
    void TearDown() override { scope->Dispose(); }

    // Registers a template under the name and has the scope instantiate it, so that the components
    // of the copy get their dependencies. The returned pointer belongs to the scene and goes stale
    // once the object is destroyed.
    CameraMoveArea* MakeArea(const AreaSetup& setup, const std::string& name) {
        // The setup is captured by value, so the stored template does not hang on the caller's
        // argument.
        Engine::Templates::Register(name, [setup](Engine::GameObject& root) {
            // The camera's place is a child with a transform of its own, apart from the area's
            // root.
            Engine::GameObject& place = Engine::GameObject::Create("Place", &root.transform());
            place.transform().SetPosition(setup.position);
            place.transform().SetEulerAngles(setup.euler);
            auto& area = root.AddComponent<CameraMoveArea>();
            area.areaType = setup.type;
            area.areaCameraPlace = place.transform();
            area.cameraOrthographicSize = setup.orthographicSize;
            auto& holder = root.AddComponent<CameraMoveAreaDirectTransitionHolder>();
            holder.movementDuration = setup.duration;
            holder.movementEase = Engine::Ease::InOutSine;
            if (setup.starting) {
                root.AddComponent<StartingCameraMoveArea>();
            }
        });
        Engine::GameObject* copy = scope->Instantiate(name);
        return copy->GetComponent<CameraMoveArea>();
    }

    // Only an orthographic camera takes over the size of an area; in perspective the initial 3 has
    // to stay.
    float ExpectedSize(const AreaSetup& area) const { return GetParam() ? area.orthographicSize : 3.0f; }

    void ExpectCameraAt(const AreaSetup& area) {
        ExpectNear(camera->transform().position(), area.position);
        // Rotations are compared by the angle between them, because a quaternion and its negative
        // describe the same turn while their components differ.
        EXPECT_LT(
            Engine::Quaternion::Angle(camera->transform().rotation(), Engine::Quaternion::Euler(area.euler)),
            0.01f);
        EXPECT_FLOAT_EQ(camera->orthographicSize, ExpectedSize(area));
    }

    // Declared before the scope, hence destroyed after it.
    Engine::Runtime runtime;
    std::shared_ptr<Engine::DI::Container> scope;
    Engine::Camera* camera = nullptr;
    CameraMoveController* controller = nullptr;
    CameraMoveArea* merge = nullptr;
    CameraMoveArea* battle = nullptr;
    std::vector<CameraMoveAreaType> events;
};

// The starting area puts the camera in place during set-up, without a frame being run, and does so
// silently: listeners hear of changes, not of the initial state.
TEST_P(CameraAreas, SceneStartsInTheStartingAreaWithoutAnEvent) {
    EXPECT_EQ(controller->CurrentCameraMoveArea(), merge);
    ExpectCameraAt(kMerge);
    EXPECT_TRUE(events.empty());
}

TEST_P(CameraAreas, GlideAnnouncesItsTargetAtOnceAndArrivesAtItsDuration) {
    Engine::Vector3 positionWhenAnnounced;
    // Records where the camera stands at the moment of the event, which shows that the
    // announcement comes before any movement.
    controller->OnCameraMoveAreaTypeChangedEvent.AddListener(
        [&](const CameraMoveAreaType&) { positionWhenAnnounced = camera->transform().position(); });

    controller->TryDirectTransitionToArea(CameraMoveAreaType::Battle);

    ASSERT_EQ(events, (std::vector<CameraMoveAreaType>{CameraMoveAreaType::Battle}));
    ExpectNear(positionWhenAnnounced, kMerge.position);
    // The target counts as the current area from the start of the glide, so this value alone does
    // not say that the camera has arrived.
    EXPECT_EQ(controller->CurrentCameraMoveArea(), battle);
    EXPECT_TRUE(controller->IsTransitioning());

    // Half of 0.8 s is 0.4 s, or 8 frames. The easing makes the exact point awkward to predict, so
    // x only has to lie between 1 and 39 on its way from 0 to 40.
    runtime.StepSeconds(kBattle.duration / 2.0f, kFrame);
    const Engine::Vector3 halfway = camera->transform().position();
    EXPECT_GT(halfway.x, kMerge.position.x + 1.0f);
    EXPECT_LT(halfway.x, kBattle.position.x - 1.0f);
    EXPECT_TRUE(controller->IsTransitioning());

    // Another 0.4 s and two spare frames make 0.9 s in all for a glide of 0.8 s.
    runtime.StepSeconds(kBattle.duration / 2.0f + 2.0f * kFrame, kFrame);
    ExpectCameraAt(kBattle);
    EXPECT_FALSE(controller->IsTransitioning());
}

TEST_P(CameraAreas, RequestDuringAGlideIsDroppedAndALaterOneIsServed) {
    controller->TryDirectTransitionToArea(CameraMoveAreaType::Battle);
    runtime.StepSeconds(0.3, kFrame);

    // The wave ended while the camera still glides to the battle field.
    controller->TryDirectTransitionToArea(CameraMoveAreaType::Merge);
    // 1.8 s would be enough to finish this glide and to run the other one too. The camera staying
    // at the battle area therefore shows that the request was dropped and not queued.
    runtime.StepSeconds(kBattle.duration + kMerge.duration, kFrame);

    EXPECT_EQ(events, (std::vector<CameraMoveAreaType>{CameraMoveAreaType::Battle}));
    EXPECT_EQ(controller->CurrentCameraMoveArea(), battle);
    ExpectCameraAt(kBattle);

    controller->TryDirectTransitionToArea(CameraMoveAreaType::Merge);
    runtime.StepSeconds(kMerge.duration + 2.0f * kFrame, kFrame);
    EXPECT_EQ(events,
              (std::vector<CameraMoveAreaType>{CameraMoveAreaType::Battle, CameraMoveAreaType::Merge}));
    ExpectCameraAt(kMerge);
}

TEST_P(CameraAreas, RequestsWithoutAReachableAreaChangeNothing) {
    // Three requests that cannot be served: a type without an area, a null area, and further down
    // a type whose area has been destroyed.
    controller->TryDirectTransitionToArea(CameraMoveAreaType::Tycoon);
    controller->SetCurrentCameraMoveArea(nullptr);
    Engine::Destroy(battle->gameObject());
    // Runs one frame so that the destruction has taken effect before the type is asked for.
    runtime.Step(kFrame);
    controller->TryDirectTransitionToArea(CameraMoveAreaType::Battle);
    runtime.StepSeconds(1.0, kFrame);

    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(controller->IsTransitioning());
    EXPECT_EQ(controller->CurrentCameraMoveArea(), merge);
    ExpectCameraAt(kMerge);
}

TEST_P(CameraAreas, JumpStopsARunningGlide) {
    controller->TryDirectTransitionToArea(CameraMoveAreaType::Battle);
    runtime.StepSeconds(0.3, kFrame);
    // The glide has 0.5 s left at this point. The full second that follows would carry the camera
    // on to the battle area if the jump had not stopped it.
    controller->SetCurrentCameraMoveArea(merge);
    runtime.StepSeconds(1.0, kFrame);

    ExpectCameraAt(kMerge);
    EXPECT_FALSE(controller->IsTransitioning());
}

// Bool() yields false and true, which the fixture reads as perspective and orthographic; the
// lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraAreas, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Orthographic") : std::string("Perspective");
                         });

TEST(CameraMoveControllerRegistrations, FirstHolderOfATypeStaysRegistered) {
    Engine::Runtime runtime;
    Engine::Camera& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
    CameraMoveController controller(camera);
    std::vector<CameraMoveAreaDirectTransitionHolder*> holders;
    // Two holders of the same type at x = 5 and x = 9, so the final position tells which of them
    // was used.
    for (float x : {5.0f, 9.0f}) {
        Engine::GameObject& object = Engine::GameObject::Create("Battle");
        object.transform().SetPosition({x, 0, 0});
        auto& area = object.AddComponent<CameraMoveArea>();
        area.areaType = CameraMoveAreaType::Battle;
        // Here the object's own transform is the place, so no child is needed.
        area.areaCameraPlace = object.transform();
        auto& holder = object.AddComponent<CameraMoveAreaDirectTransitionHolder>();
        holder.movementDuration = 0.2f;
        holders.push_back(&holder);
    }
    for (CameraMoveAreaDirectTransitionHolder* holder : holders) {
        EXPECT_EQ(holder->AreaType(), CameraMoveAreaType::Battle);
        // No scope injects these components, so they are registered by hand, in the order of
        // creation. The second registration must not replace the first.
        controller.AddCameraDirectTransitionHolder(*holder);
    }

    controller.TryDirectTransitionToArea(CameraMoveAreaType::Battle);
    // Longer than the 0.2 s of the glide, so the camera has arrived when it is compared.
    runtime.StepSeconds(0.5, kFrame);

    EXPECT_NEAR(camera.transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(controller.CurrentCameraMoveArea(), holders[0]->Area());
}

TEST(CameraMoveControllerRegistrations, LockAndUnlockFollowTheBoardDrag) {
    Engine::Runtime runtime;
    Engine::Camera& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
    CameraMoveController controller(camera);
    // The lock starts open and is a plain on and off state; the test drives it directly, with no
    // board involved.
    EXPECT_FALSE(controller.IsCameraLocked());
    controller.LockCamera();
    EXPECT_TRUE(controller.IsCameraLocked());
    controller.UnlockCamera();
    EXPECT_FALSE(controller.IsCameraLocked());
}

} // namespace
} // namespace CameraTests
