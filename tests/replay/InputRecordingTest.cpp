/*
 * Records a short run of input through the event system, parses the bytes and plays them into a
 * second runtime, expecting the same view of the input after each frame. Recorder and player both
 * attach as the input tap: the recorder passes live input on while writing it down, and the player
 * supplies recorded input in place of live input. Each frame has to be begun on the recorder or
 * player before the runtime steps. Further tests cover the speed keys and the moment a chunk is
 * closed.
 */
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "replay/InputPlayer.h"
#include "replay/InputRecorder.h"
#include "replay/ReplayReader.h"
#include "replay/ReplaySpeed.h"
#include "replay/ReplayWriter.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Engine::KeyCode;
using Engine::Vector2;
using Game::Replay::InputPlayer;
using Game::Replay::InputRecorder;
using Game::Replay::Recording;
using Game::Replay::ReplayReader;
using Game::Replay::ReplayWriter;

/// What the event system showed the game after one frame.
struct Seen {
    Vector2 pointer;
    bool pressed = false;
    bool spaceDown = false;
    bool spaceUp = false;
    int screenWidth = 0;
    int screenHeight = 0;
    double frameSeconds = 0.0;

    // Floats are compared exactly, which is intended: a replay has to give the very same values,
    // not close ones.
    bool operator==(const Seen&) const = default;
};

// Call it after Step and before the next one, since key presses and releases are reported for the
// frame just run. The screen size is global rather than part of the runtime.
Seen Look(const Engine::Runtime& runtime, const Engine::EventSystem& input) {
    return {input.pointerPosition(),         input.GetPointer(),      input.GetKeyDown(KeyCode::Space),
            input.GetKeyUp(KeyCode::Space),  Engine::Screen::width(), Engine::Screen::height(),
            runtime.time().unscaledDeltaTime};
}

class InputRecordingTest : public ::testing::Test {
protected:
    // The resolution is global state, so each test starts from a fixed size and puts the default
    // back for the tests that follow.
    void SetUp() override { Engine::Screen::SetResolution(540, 960); }
    void TearDown() override {
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    static Game::Replay::ReplayHeader Header() {
        Game::Replay::ReplayHeader header;
        header.version = "test";
        header.screenWidth = Engine::Screen::width();
        header.screenHeight = Engine::Screen::height();
        return header;
    }

    /// Plays five frames with a press, a resize with a drag and a key, a release and an empty frame; the
    /// last two frames are stepped without telling the recorder their time.
    std::string Record(std::vector<Seen>& seen, Vector2& livePress) {
        Engine::Runtime runtime;
        Engine::EventSystem input(runtime);
        ReplayWriter writer(Header(), {}, {});
        // The clock stands still at zero and the interval is huge, so time does not close a chunk
        // during these five frames.
        InputRecorder recorder(writer, 1e9, [] { return 0.0; });
        input.SetInputTap(&recorder);
        // The order matters: the recorder hears the frame time before the step and closes the
        // frame after it. Without BeginFrame the recorder still has to end up with the 0.02
        // seconds that the runtime was stepped by.
        auto frame = [&](float seconds, bool tellRecorder) {
            if (tellRecorder) {
                recorder.BeginFrame(seconds);
            }
            runtime.Step(seconds);
            recorder.EndFrame();
            seen.push_back(Look(runtime, input));
        };
        livePress = {100.3f, 200.7f};
        input.PointerDown(livePress);
        frame(1.0f / 60.0f, true);
        frame(0.017f, true);
        // The test does not report the new size to the recorder, yet the replay is expected to
        // show it in this same frame.
        Engine::Screen::SetResolution(1080, 1920);
        input.PointerMove({500.1f, 900.9f});
        input.KeyDown(KeyCode::Space);
        frame(0.016f, true);
        input.PointerUp({510.0f, 905.0f});
        input.KeyUp(KeyCode::Space);
        frame(0.02f, false);
        frame(0.02f, false);
        // The frames are still in the open chunk, so bytes() would lack them without Finish.
        writer.Finish({});
        return writer.bytes();
    }
};

TEST_F(InputRecordingTest, AReplayShowsTheGameWhatTheRecordedRunSawFrameByFrame) {
    std::vector<Seen> recorded;
    Vector2 livePress;
    const Recording recording = ReplayReader::Parse(Record(recorded, livePress), "test.twr");
    ASSERT_EQ(recording.Frames(), 5u);
    // The recorded run saw its press rounded to the file's units, which are 1/16 of 2 pixels here.
    EXPECT_NEAR(recorded[0].pointer.x, livePress.x, 1.0f / 16.0f);
    // One unit is 0.125 pixels, so 100.3 becomes 100.25 and 200.7 becomes 200.75. Both are 0.05
    // off, within the half unit of 0.0625 allowed here.
    EXPECT_NEAR(recorded[0].pointer.y, livePress.y, 1.0f / 16.0f);

    Engine::Screen::SetResolution(300, 300); // a replay starts from the recorded screen, not this one
    Engine::Runtime runtime;
    Engine::EventSystem input(runtime);
    InputPlayer player(recording);
    input.SetInputTap(&player);
    input.PointerDown({1.0f, 1.0f}); // live input never reaches a replayed game
    std::vector<Seen> replayed;
    while (player.HasNextFrame()) {
        // BeginFrame gives the recorded length of the frame, which the runtime must be stepped by
        // for its delta time to match.
        const float seconds = player.BeginFrame();
        runtime.Step(seconds);
        replayed.push_back(Look(runtime, input));
    }
    ASSERT_EQ(replayed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The coordinates are checked on their own first, so that a failure shows which one
        // differs.
        EXPECT_EQ(replayed[i].pointer.x, recorded[i].pointer.x);
        EXPECT_EQ(replayed[i].pointer.y, recorded[i].pointer.y);
        EXPECT_EQ(replayed[i], recorded[i]);
    }
    EXPECT_EQ(replayed[2].screenWidth, 1080);
    EXPECT_TRUE(replayed[2].spaceDown);
    EXPECT_TRUE(replayed[3].spaceUp);
    EXPECT_FALSE(replayed[3].pressed);
}

TEST_F(InputRecordingTest, LiveKeysDuringAReplayGoToItsSpeedControl) {
    std::vector<Seen> recorded;
    Vector2 livePress;
    const Recording recording = ReplayReader::Parse(Record(recorded, livePress), "test.twr");
    Engine::Runtime runtime;
    Engine::EventSystem input(runtime);
    Game::Replay::ReplaySpeed speed;
    InputPlayer player(recording, &speed);
    input.SetInputTap(&player);

    input.KeyDown(KeyCode::Alpha4);
    runtime.Step(player.BeginFrame());
    EXPECT_EQ(speed.factor(), 4);

    // Paused between frames: the keys are read without a frame being run.
    input.KeyDown(KeyCode::Space);
    input.Process();
    EXPECT_TRUE(speed.paused());
    // The single frame is the one begun above; Process handled the key without adding another.
    EXPECT_EQ(player.framesPlayed(), 1u);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space)) << "the key was not the game's";
}

TEST_F(InputRecordingTest, TheFramesOfAChunkReachTheFileOnlyWhenItCloses) {
    double now = 0.0;
    Engine::Runtime runtime;
    Engine::EventSystem input(runtime);
    ReplayWriter writer(Header(), {}, {});
    // The clock is captured by reference, so the test decides when the one-second interval has
    // passed.
    InputRecorder recorder(writer, 1.0, [&now] { return now; });
    input.SetInputTap(&recorder);
    const std::size_t start = writer.bytes().size();
    for (int i = 0; i < 30; ++i) {
        recorder.BeginFrame(1.0f / 60.0f);
        runtime.Step(1.0f / 60.0f);
        // A step of 1/32 is exact in binary and adds up without rounding. After 30 frames the
        // clock shows 0.9375, and after 32 exactly 1.
        now += 1.0 / 32.0;
        recorder.EndFrame();
    }
    EXPECT_EQ(writer.bytes().size(), start) << "less than a second: still open";
    // Snapshot includes the frames of the open chunk, which bytes() leaves out.
    EXPECT_EQ(ReplayReader::Parse(writer.Snapshot(), "open.twr").Frames(), 30u);
    for (int i = 0; i < 30; ++i) {
        recorder.BeginFrame(1.0f / 60.0f);
        runtime.Step(1.0f / 60.0f);
        now += 1.0 / 32.0;
        recorder.EndFrame();
    }
    EXPECT_GT(writer.bytes().size(), start);
    // The chunk closed after frame 32. The 28 frames since then cover only 0.875 seconds and are
    // still in the open chunk, so they are absent from bytes().
    EXPECT_EQ(ReplayReader::Parse(writer.bytes(), "closed.twr").Frames(), 32u)
        << "closed once a second had passed";
}

} // namespace
