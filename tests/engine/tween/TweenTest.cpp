/*
 * Drives floats, vectors and colours through single tweens and checks what is written on each
 * frame, from delay and loops to completion, killing and targets. Tweens are made through Tween,
 * then advance only when the fixture steps its scene. With the default step of 1/8 s the expected
 * values are exact fractions: a one-second tween takes 8 frames. A completion runs after the last
 * write, and a killed tween runs none. The test without the fixture covers a tween made with no
 * current scene.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace lumi {
namespace {

// A float property with its getter and setter, counting writes.
struct Property {
    float value = 0;
    int writes = 0;
    // The functions capture this, so the Property has to stay where it is and outlive the tween
    // that uses them.
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) {
            value = v;
            // Tells a tween that writes the same value again from one that has stopped writing.
            ++writes;
        };
    }
};

class TweenTest : public TweenFixture {
protected:
    // Starts from whatever x holds when the tween begins to play, not from its value at this call.
    TweenHandle Move(float end, float duration) { return Tween::To(x.Get(), x.Set(), end, duration); }

    Property x;
};

TEST_F(TweenTest, ReachesTheEndValueExactlyThenCompletes) {
    x.value = 0.1f;
    float seenAtCompletion = -1;
    int completions = 0;
    Move(0.7f, 0.3f).SetEase(Ease::OutQuad).OnComplete([&] {
        seenAtCompletion = x.value;
        ++completions;
    });
    // At 60 frames a second, 0.3 s is 18 frames. After 10 the tween is under way, and after 40 it
    // is well past its end.
    Step(10, 1 / 60.f);
    EXPECT_NE(x.value, 0.7f);
    Step(30, 1 / 60.f);
    // Compared with no tolerance: the last write has to be the end value itself, not an
    // interpolation that rounds close to it.
    EXPECT_EQ(x.value, 0.7f);
    EXPECT_EQ(seenAtCompletion, 0.7f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RunsLinearlyWithoutAnEase) {
    Move(8, 1);
    Step(2);
    EXPECT_FLOAT_EQ(x.value, 2);
    Step(4);
    EXPECT_FLOAT_EQ(x.value, 6);
}

TEST_F(TweenTest, EaseByName) {
    Move(1, 1).SetEase("InQuad");
    Step(4);
    EXPECT_FLOAT_EQ(x.value, 0.25f);
}

// The delay takes frames 1 and 2 and the movement frames 3 to 6. On frame 3 a quarter of the way
// from 2 to 10 is done, which gives 4. A start read when the tween was made would be 0 and give
// 2.5.
TEST_F(TweenTest, DelayHoldsTheStartAndTheStartIsReadWhenItEnds) {
    Move(10, 0.5f).SetDelay(0.25f);
    Step(1);
    EXPECT_EQ(x.writes, 0);
    x.value = 2;  // changed during the delay: the tween starts from here
    Step(1);
    EXPECT_EQ(x.value, 2);
    Step(1);
    EXPECT_FLOAT_EQ(x.value, 2 + (10 - 2) * 0.25f);
    Step(3);
    EXPECT_EQ(x.value, 10);
}

TEST_F(TweenTest, DrivesVectorsAndColours) {
    Vec2 position{0, 0};
    Color colour = Color::Black();
    Tween::To([&] { return position; }, [&](Vec2 v) { position = v; }, Vec2{4, -8}, 1);
    Tween::To([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0.5f, 0, 0}, 1);
    // Half way on each component. Black is opaque, so its alpha falls from 1 to 0.5.
    Step(4);
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.y, -4);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.25f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    Step(4);
    EXPECT_EQ(position, (Vec2{4, -8}));
    EXPECT_EQ(colour, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, ValueTweenReportsEveryStep) {
    std::vector<float> steps;
    int updates = 0;
    Tween::Value(1.f, 3.f, 0.5f, [&](float v) { steps.push_back(v); }).OnUpdate([&] { ++updates; });
    // Half a second is four frames, and the two extra ones report nothing. The first report is
    // already one step along, so the start value 1 is not among them.
    Step(6);
    EXPECT_EQ(steps, (std::vector<float>{1.5f, 2, 2.5f, 3}));
    EXPECT_EQ(updates, 4);
}

// With no time to divide, the first frame writes the end value and completes. Later frames must
// neither write nor complete again.
TEST_F(TweenTest, ZeroDurationLandsAtOnce) {
    int completions = 0;
    Move(5, 0).OnComplete([&] { ++completions; });
    Step(1);
    EXPECT_EQ(x.value, 5);
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x.writes, 1);
}

// For yoyo loops the count is in round trips, so a case plays twice as many legs.
struct YoyoCase {
    int roundTrips;
    Ease ease;
};

class YoyoTest : public TweenTest, public ::testing::WithParamInterface<YoyoCase> {};

TEST_P(YoyoTest, PlaysRoundTripsAndCompletesAfterTheLast) {
    const YoyoCase c = GetParam();
    int completions = 0;
    int legs = 0;
    // Each leg is two frames.
    Move(1, 0.25f)
        .SetEase(c.ease)
        .SetLoops(c.roundTrips, LoopType::Yoyo)
        .OnStepComplete([&] { ++legs; })
        .OnComplete([&] { ++completions; });
    // With 3 round trips there are 6 legs: odd ones end at 1, even ones at 0, and only the sixth
    // completes the tween.
    for (int leg = 1; leg <= 2 * c.roundTrips; ++leg) {
        Step(2);
        SCOPED_TRACE("leg " + std::to_string(leg));
        EXPECT_EQ(x.value, leg % 2 == 1 ? 1.f : 0.f);  // exactly at the end, then back at the start
        EXPECT_EQ(legs, leg);
        EXPECT_EQ(completions, leg == 2 * c.roundTrips ? 1 : 0);
    }
    // Extra frames show that no further leg or completion follows.
    Step(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(legs, 2 * c.roundTrips);
}

INSTANTIATE_TEST_SUITE_P(Counts, YoyoTest,
                         ::testing::Values(YoyoCase{1, Ease::Linear}, YoyoCase{2, Ease::InOutSine},
                                           YoyoCase{3, Ease::OutBack}),
                         [](const auto& info) {
                             // Builds names such as "2InOutSine". GoogleTest requires them to be
                             // unique and made of letters, digits and underscores only.
                             return std::to_string(info.param.roundTrips) +
                                    std::string(EaseName(info.param.ease));
                         });

TEST_F(TweenTest, YoyoComesBackAlongTheSameCurve) {
    Move(1, 1).SetEase(Ease::InQuad).SetLoops(1, LoopType::Yoyo);
    Step(2);
    const float out = x.value;
    // Frame 14 is 6 frames into the return, 2 short of its end, so it mirrors frame 2. Both give
    // 0.25² = 0.0625. A return that eased anew from the far end would give a different value.
    Step(12);  // as far from the end, on the way back
    EXPECT_FLOAT_EQ(x.value, out);
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
    bool completed = false;
    const int id = Move(1, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; }).Id();
    // Two frames a leg make 51 legs.
    Step(102);
    EXPECT_TRUE(Tween::IsActive(id));
    EXPECT_FALSE(completed);
    EXPECT_EQ(x.value, 1);  // an odd number of legs: at the far end
}

// Restart loops count plays, here 3 of 4 frames each. Frame 6 is half way through the second,
// frame 11 three quarters through the third, and frame 12 ends it.
TEST_F(TweenTest, RestartLoopsReplayFromTheStart) {
    int completions = 0;
    Move(4, 0.5f).SetLoops(3).OnComplete([&] { ++completions; });
    Step(2);
    EXPECT_FLOAT_EQ(x.value, 2);
    Step(4);
    EXPECT_FLOAT_EQ(x.value, 2);  // half way through the second play
    Step(5);
    EXPECT_FLOAT_EQ(x.value, 3);
    EXPECT_EQ(completions, 0);
    Step(1);
    EXPECT_EQ(x.value, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KilledTweenStopsWithoutCompletion) {
    bool completed = false;
    const int id = Move(1, 1).OnComplete([&] { completed = true; }).Id();
    Step(2);
    EXPECT_TRUE(Tween::IsActive(id));
    Tween::Kill(id);
    EXPECT_FALSE(Tween::IsActive(id));
    const float stopped = x.value;
    Step(10);
    EXPECT_EQ(x.value, stopped);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TweenCanKillItselfWhileMoving) {
    bool completed = false;
    // Kept in a variable because the update callback captures the handle by reference.
    TweenHandle handle = Move(1, 0.25f);
    handle.OnUpdate([&] { handle.Kill(); }).OnComplete([&] { completed = true; });
    Step(4);
    EXPECT_FALSE(completed);
    // The update runs after the frame's write, so the one write before the kill remains.
    EXPECT_EQ(x.writes, 1);
}

TEST_F(TweenTest, KillIgnoresIdsItDoesNotKnow) {
    const int id = Move(1, 1).Id();
    Tween::Kill(-1);
    // An id far above the only one handed out here. Neither this nor -1, the id of an empty
    // handle, may disturb the running tween.
    Tween::Kill(id + 1000);
    EXPECT_FALSE(Tween::IsActive(-1));
    Step(1);
    EXPECT_TRUE(Tween::IsActive(id));
}

TEST_F(TweenTest, FinishedTweenIsNoLongerActive) {
    const int id = Move(1, 0.25f).Id();
    EXPECT_NE(id, -1);
    Step(2);
    EXPECT_FALSE(Tween::IsActive(id));
}

class TargetTest : public TweenTest {
protected:
    Object* target = scene.CreateObject("Target");
};

TEST_F(TargetTest, KillAllStopsOnlyTheObjectsTweens) {
    Property y;
    bool completed = false;
    Move(1, 1).SetTarget(target).OnComplete([&] { completed = true; });
    Tween::To(y.Get(), y.Set(), 1.f, 1).SetTarget(scene.CreateObject("Other"));
    Step(2);
    Tween::KillAll(target);
    // Eight frames in all: the other object's tween reaches its end, while x stays at the quarter
    // it had covered.
    Step(6);
    EXPECT_FLOAT_EQ(x.value, 0.25f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(y.value, 1);
}

TEST_F(TargetTest, DestroyedTargetStopsAtOnceWithoutCompletion) {
    bool completed = false;
    const int id = Move(1, 1).SetTarget(target).OnComplete([&] { completed = true; }).Id();
    Step(2);
    const int writes = x.writes;
    Object::Destroy(target);
    // Checked with no step between, so the tween has to end inside Destroy and not on the next
    // frame.
    EXPECT_FALSE(Tween::IsActive(id));
    Step(8);
    EXPECT_EQ(x.writes, writes);
    EXPECT_FALSE(completed);
}

TEST_F(TargetTest, DestroyingAParentStopsTheChildsTweens) {
    // The tween's target is the child, but only the parent is destroyed.
    Object* child = target->CreateChild("Child");
    const int id = Move(1, 1).SetTarget(child).Id();
    Object::Destroy(target);
    EXPECT_FALSE(Tween::IsActive(id));
}

TEST_F(TargetTest, TweenOnAnAlreadyDestroyedObjectNeverMoves) {
    Object::Destroy(target);
    Move(1, 1).SetTarget(target);
    Step(4);
    EXPECT_EQ(x.writes, 0);
}

TEST_F(TargetTest, HiddenTargetKeepsPlaying) {
    bool completed = false;
    Move(1, 0.5f).SetTarget(target).OnComplete([&] { completed = true; });
    // Hiding the object is not destroying it: the tween runs on and completes.
    target->SetActive(false);
    Step(4);
    EXPECT_EQ(x.value, 1);
    EXPECT_TRUE(completed);
}

// Both tweens write x on each frame in the order they were started, so the later write is the one
// that stays. On frame 1 the first writes 6.25 and the second replaces it with 2.5.
TEST_F(TweenTest, TheTweenStartedLastWinsEachFrame) {
    Tween::Value(0.f, 100.f, 2, x.Set());    // started first: loses while the second runs
    Tween::Value(0.f, 10.f, 0.5f, x.Set());  // wins until it ends
    Step(1);
    EXPECT_FLOAT_EQ(x.value, 2.5f);
    Step(3);
    EXPECT_EQ(x.value, 10);
    Step(1);  // only the first is left; it goes on from where it stood
    // The hidden tween kept its own time: 5 frames are 0.625 s of 2 s, or 5/16.
    EXPECT_FLOAT_EQ(x.value, 100 * 5.f / 16);
}

TEST_F(TweenTest, TweenMadeInACompletionStartsNextFrame) {
    std::vector<int64_t> framesWritten;
    Move(1, 0.25f).OnComplete(
        [&] { Tween::Value(0.f, 1.f, 0.5f, [&](float) { framesWritten.push_back(Time::FrameCount()); }); });
    // The move completes on frame 2 and makes the new tween there. It must not advance in that
    // same frame, so its four writes fall on frames 3 to 6. The numbers need the frame count to be
    // 1 during the first step.
    Step(2);
    EXPECT_TRUE(framesWritten.empty());
    Step(1);
    ASSERT_EQ(framesWritten, (std::vector<int64_t>{3}));
    Step(3);
    EXPECT_EQ(framesWritten, (std::vector<int64_t>{3, 4, 5, 6}));
}

TEST_F(TweenTest, ReplacingACallbackFromWithinItIsSafe) {
    int first = 0;
    int second = 0;
    TweenHandle handle = Move(1, 1);
    // The callback replaces itself while it is running. Frame 1 calls the first version, frames 2
    // and 3 the second.
    handle.OnUpdate([&] {
        ++first;
        handle.OnUpdate([&] { ++second; });
    });
    Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// Uses no fixture, so no scene exists. Chained calls such as SetEase must still work on the empty
// handle.
TEST(TweenWithoutSceneTest, NothingIsMadeAndTheHandleIsEmpty) {
    ASSERT_EQ(Scene::Current(), nullptr);
    LogCapture log;
    float value = 0;
    TweenHandle handle = Tween::Value(0.f, 1.f, 1, [&](float v) { value = v; }).SetEase(Ease::OutBack);
    EXPECT_EQ(handle.Id(), -1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No current scene"));
}

// A refused tween returns the empty handle with id -1 and logs a warning.
TEST_F(TweenTest, MissingSetterIsRefused) {
    LogCapture log;
    EXPECT_EQ(Tween::To<float>(x.Get(), nullptr, 1, 1).Id(), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "getter and a setter"));
}

}  // namespace
}  // namespace lumi
