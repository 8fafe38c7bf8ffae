/*
 * Feeds pointer, key and acceleration input into an EventSystem by hand, then checks what the
 * objects in the scene receive and what Input reports. Pointer and key calls are followed by a
 * runtime step before their effects are read, so a test can place several calls inside one frame.
 * Screen positions come from projecting world points through the fixture's camera, which lets a
 * test name the spot it wants to touch.
 */
#include "engine/input/EventSystem.h"

#include "PointerRecorder.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace InputTests {
namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::KeyCode;
using Engine::Vector2;
using Engine::Vector3;

/// A board-like world: a perspective main camera looking down at two flat boxes.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        Engine::Screen::SetResolution(540, 960);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform().SetPosition({0.0f, 12.0f, -4.0f});
        cameraObject.transform().LookAt(Vector3::Zero());
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // The pointer finds its ray through the camera with this tag; with another tag a press
        // hits nothing.
        camera->tag = Engine::Camera::MainCameraTag;
        board = &Box("Board", {0.0f, 0.0f, 0.0f});
        // Both boxes are 4 deep, so the board covers z from -2 to 2 and this one 3 to 7, leaving a
        // gap of 1 between them.
        other = &Box("Other", {0.0f, 0.0f, 5.0f});
        // Just these two boxes get a recorder. A box that a test adds through Box() has no handler
        // of its own.
        boardRecorder = &board->gameObject().AddComponent<PointerRecorder>();
        otherRecorder = &other->gameObject().AddComponent<PointerRecorder>();
    }

    BoxCollider& Box(const char* name, Vector3 position, Engine::Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = {4.0f, 0.2f, 4.0f};
        box.center = {0.0f, -0.1f, 0.0f}; // top face at the object's height
        return box;
    }

    // Projection drops the depth, so a press at the result hits the given point again only if that
    // point lies on the first surface the camera sees there.
    Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world).XY(); }
    void Frame() { runtime.Step(1.0f / 60.0f); }

    // Must stay above the event system, which is constructed from it; members are destroyed in
    // reverse order, so the runtime also outlives it.
    Engine::Runtime runtime;
    Engine::EventSystem events{runtime};
    Engine::Camera* camera = nullptr;
    BoxCollider* board = nullptr;
    BoxCollider* other = nullptr;
    PointerRecorder* boardRecorder = nullptr;
    PointerRecorder* otherRecorder = nullptr;
};

TEST_F(EventSystemTest, APressCarriesTheHitObjectAndTheExactWorldPoint) {
    const Vector3 onBoard{1.0f, 0.0f, -0.5f};
    events.PointerDown(ScreenOf(onBoard));
    Frame();
    ASSERT_EQ(boardRecorder->Kinds(), std::vector<std::string>{"down"});
    const PointerRecorder::Received& down = boardRecorder->events[0];
    EXPECT_EQ(down.hit.Get(), &board->gameObject());
    EXPECT_NEAR(down.worldPosition.x, onBoard.x, 1e-3f);
    EXPECT_NEAR(down.worldPosition.y, onBoard.y, 1e-3f);
    EXPECT_NEAR(down.worldPosition.z, onBoard.z, 1e-3f);
    // Exact equality holds because the screen position is passed through unchanged, while the
    // world point above went through projection and ray cast and needs a tolerance.
    EXPECT_EQ(down.screenPosition, ScreenOf(onBoard));
    EXPECT_TRUE(Engine::Input::GetPointerDown());

    // The pointer is released where it went down, with no drag in between, so a click follows the
    // up event.
    events.PointerUp(ScreenOf(onBoard));
    Frame();
    EXPECT_EQ(boardRecorder->Kinds(), (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(otherRecorder->events.empty());
}

TEST_F(EventSystemTest, ADragThatLeavesTheColliderKeepsTheReceiverAndReportsTheNewHit) {
    // All four calls fall into one frame, so this also checks that the two moves arrive as
    // separate drags and are not merged into the last one.
    events.PointerDown(ScreenOf({0.0f, 0.0f, 0.0f}));
    events.PointerMove(ScreenOf({0.0f, 0.0f, 5.0f}));   // over the other box
    // The boxes reach from -2 to 2 in x, so at -20 the ray misses both and the events carry an
    // empty hit.
    events.PointerMove(ScreenOf({-20.0f, 0.0f, 0.0f})); // over nothing
    events.PointerUp(ScreenOf({-20.0f, 0.0f, 0.0f}));
    Frame();

    ASSERT_EQ(boardRecorder->Kinds(), (std::vector<std::string>{"down", "drag", "drag", "up"}));
    const auto& received = boardRecorder->events;
    EXPECT_EQ(received[1].hit.Get(), &other->gameObject());
    EXPECT_NEAR(received[1].worldPosition.z, 5.0f, 1e-3f);
    EXPECT_FALSE(received[2].hit);
    EXPECT_FALSE(received[3].hit);
    for (const auto& event : received) {
        // The hit changes from board to other box to nothing, but the object that took the press
        // stays the same until release.
        EXPECT_EQ(event.pressed.Get(), &board->gameObject()) << event.kind;
    }
    EXPECT_TRUE(otherRecorder->events.empty()); // no click, no events for what the pointer passed over
}

TEST_F(EventSystemTest, SmallMovesDoNotStartADrag) {
    const Vector2 start = ScreenOf(Vector3::Zero());
    events.PointerDown(start);
    events.PointerMove(start + Vector2{events.pixelDragThreshold - 1.0f, 0.0f});
    Frame();
    EXPECT_EQ(boardRecorder->Kinds(), std::vector<std::string>{"down"});
    // Just one pixel beyond the previous move, yet it starts the drag: the distance is measured
    // from the press position, and reaching the threshold exactly is enough.
    events.PointerMove(start + Vector2{events.pixelDragThreshold, 0.0f});
    Frame();
    EXPECT_EQ(boardRecorder->Kinds(), (std::vector<std::string>{"down", "drag"}));
    // The press belongs to the earlier frame, so its edge is gone while the pointer still counts
    // as held.
    EXPECT_FALSE(Engine::Input::GetPointerDown());
    EXPECT_TRUE(Engine::Input::GetPointer());
}

TEST_F(EventSystemTest, EventsGoToTheNearestParentThatHandlesThem) {
    // The cell is as wide as the board and covers it, so the ray stops at the cell. Having no
    // handler, the cell passes the press up to its parent: the hit names the cell, the pressed
    // object is the board.
    BoxCollider& child = Box("Cell", {0.0f, 0.5f, 0.0f}, &board->transform()); // above the board's face
    events.PointerDown(ScreenOf({0.0f, 0.5f, 0.0f}));
    Frame();
    ASSERT_EQ(boardRecorder->Kinds(), std::vector<std::string>{"down"});
    EXPECT_EQ(boardRecorder->events[0].hit.Get(), &child.gameObject());
    EXPECT_EQ(boardRecorder->events[0].pressed.Get(), &board->gameObject());
}

TEST_F(EventSystemTest, WithoutAMainCameraNothingIsHit) {
    // The camera itself keeps working, so ScreenOf still yields valid positions and the missing
    // tag alone causes the miss.
    camera->tag = "Untagged";
    events.PointerDown(ScreenOf(Vector3::Zero()));
    events.PointerUp(ScreenOf(Vector3::Zero()));
    Frame();
    EXPECT_TRUE(boardRecorder->events.empty());
    EXPECT_FALSE(events.pointerEventData().pointerCurrentRaycast.isValid());
}

/// Throws from its press handler.
class ThrowingHandler final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEventData&) override {
        throw std::runtime_error("handler failed");
    }
};

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    TestSupport::LogCapture log;
    // Shares the object with the recorder, so one press reaches both handlers; the exception must
    // neither keep the recorder from its down event nor cancel the up and click that follow.
    board->gameObject().AddComponent<ThrowingHandler>();
    events.PointerDown(ScreenOf(Vector3::Zero()));
    events.PointerUp(ScreenOf(Vector3::Zero()));
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "handler failed"));
    EXPECT_EQ(boardRecorder->Kinds(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, KeysArePressedForOneFrameAndHeldUntilReleased) {
    events.KeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Engine::Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Engine::Input::GetKeyDown(KeyCode::Escape));
    // A step without new input ends the pressed edge but leaves the key held.
    Frame();
    EXPECT_FALSE(Engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Engine::Input::GetKey(KeyCode::Space));
    events.KeyDown(KeyCode::Space); // a repeat while held is no new press
    Frame();
    EXPECT_FALSE(Engine::Input::GetKeyDown(KeyCode::Space));
    events.KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Engine::Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Engine::Input::GetKey(KeyCode::Space));

    // Pressed and released between two frames: both edges are seen, the key is not held.
    events.KeyDown(KeyCode::Return);
    events.KeyUp(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Engine::Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Engine::Input::GetKey(KeyCode::Return));
}

TEST_F(EventSystemTest, AccelerationIsZeroUntilSet) {
    EXPECT_EQ(Engine::Input::acceleration(), Vector3::Zero());
    // Read back without a step in between: unlike the key states above, the value is checked right
    // after it is set.
    events.SetAcceleration({0.1f, -1.0f, 2.5f});
    EXPECT_EQ(Engine::Input::acceleration(), Vector3(0.1f, -1.0f, 2.5f));
}

} // namespace
} // namespace InputTests
