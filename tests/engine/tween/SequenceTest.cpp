/*
 * Builds sequences of tweens, pauses and callbacks, steps the scene and compares the driven values
 * and a journal of completions with a timeline worked out by hand. Drive makes the parts and Note
 * the callbacks; both append to the same journal, so its order shows the order in which things
 * ended. Frames last 1/8 s unless a test says otherwise, which makes the part boundaries fall
 * exactly on frames. The later tests cover stopping a sequence, parts it refuses or alters, and
 * nesting.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/engine/tween/TweenFixture.h"

namespace lumi {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // A tween of one named value that notes its completion in the journal.
    TweenHandle Drive(float& value, float end, float duration, std::string name) {
        // The value is captured by reference and must outlive the tween, while the name is copied
        // into the completion callback.
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .OnComplete([this, name] { journal.push_back(name); });
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    // The values driven by the parts. A part reads its start from here when its turn comes, not
    // when it is built.
    float a = 0, b = 0, c = 0;
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, PartsKeepTheirPlacesOnTheTimeline) {
    // a: 0 to 0.5, b joins it: 0 to 0.25; a pause to 0.75 and a callback there; c inserted
    // at 0.25: to 0.75; then a again, from where it stood: 0.75 to 1.25.
    Tween::Sequence()
        .Append(Drive(a, 1, 0.5f, "a1"))
        .Join(Drive(b, 1, 0.25f, "b"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("callback"))
        .Insert(0.25f, Drive(c, 1, 0.5f, "c"))
        .Append(Drive(a, 3, 0.5f, "a2"))
        .OnComplete(Note("sequence"));

    Step(1);  // 0.125
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0);
    // c has run 0.125 s of its 0.5 s, which is a quarter. b ended at 0.25 and holds its value.
    Step(2);  // 0.375
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
    // The end of c and the callback both fall at 0.75 s. The completion of c is expected first,
    // although the callback was added before it.
    Step(3);  // 0.75
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a1", "c", "callback"}));
    Step(2);  // 1.0: the second tween of a started from a's value when it was reached
    EXPECT_FLOAT_EQ(a, 2);
    Step(2);  // 1.25
    EXPECT_EQ(a, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a1", "c", "callback", "a2", "sequence"}));
}

TEST_F(SequenceTest, OneLongFramePlaysEverythingInOrder) {
    Tween::Sequence()
        .AppendCallback(Note("start"))
        .Append(Drive(a, 1, 0.5f, "a"))
        .AppendCallback(Note("middle"))
        .Append(Drive(a, 2, 0.5f, "a again"))
        .OnComplete(Note("sequence"));
    // A single step of 10 s passes the whole one-second timeline. The second tween of a must still
    // start from 1, where the first one left it.
    Step(1, 10);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "a", "middle", "a again", "sequence"}));
}

// In frames: 2 of delay, then 4 per leg. Two yoyo loops are two round trips, or 4 legs, so the
// sequence completes on frame 2 + 4 * 4 = 18. The delay is waited out once, not before each loop.
TEST_F(SequenceTest, DelayAndYoyoLoopsApplyToTheWhole) {
    int legs = 0;
    Tween::Sequence()
        .Append(Drive(a, 1, 0.25f, "a"))
        .Append(Drive(b, 1, 0.25f, "b"))
        .SetDelay(0.25f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++legs; })
        .OnComplete(Note("sequence"));
    Step(2);
    EXPECT_EQ(a, 0);
    Step(4);  // the way there is done: both at their ends
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // On the way back the parts are undone in reverse order, so b returns before a begins to move.
    Step(2);  // half way back: b is back at its start, a not yet
    EXPECT_EQ(b, 0);
    EXPECT_EQ(a, 1);
    Step(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(legs, 2);
    // This reaches frame 17, one short of the end. Parts may have noted their own completions by
    // now, so only the last entry is checked.
    Step(7);
    EXPECT_TRUE(journal.empty() || journal.back() != "sequence");
    Step(1);
    EXPECT_EQ(legs, 4);
    EXPECT_EQ(journal.back(), "sequence");
    EXPECT_EQ(a, 0);
}

// With restart loops the count is the number of plays: two plays of 4 frames each. Both parts go
// back to their starts together when the second begins, and their completions run once per play.
TEST_F(SequenceTest, RestartLoopsRewindTheParts) {
    Tween::Sequence().Append(Drive(a, 1, 0.25f, "a")).Append(Drive(b, 1, 0.25f, "b")).SetLoops(2);
    Step(3);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(2);  // the second play: a half way, b back at its start
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    Step(3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(SequenceTest, KilledSequenceRunsNoCompletions) {
    SequenceHandle sequence = Tween::Sequence()
                                  .Append(Drive(a, 1, 0.5f, "a"))
                                  .AppendCallback(Note("callback"))
                                  .OnComplete(Note("sequence"));
    // At 0.25 s the part is half way. Its own completion must stay silent too, not just that of
    // the sequence.
    Step(2);
    sequence.Kill();
    Step(8);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, CallbackCanKillItsSequence) {
    // The handle gets a variable of its own first, because the callback captures it by reference
    // and uses it while the sequence is playing.
    SequenceHandle sequence = Tween::Sequence();
    // The killed sequence must not go on to the part behind the callback, even within the same
    // frame.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Drive(a, 1, 0.25f, "a"));
    Step(4);
    EXPECT_EQ(a, 0);
}

TEST_F(SequenceTest, DestroyingAPartsTargetStopsTheSequence) {
    Object* target = scene.CreateObject("Target");
    const int id = Tween::Sequence()
                       .Append(Drive(a, 1, 0.25f, "a"))
                       .Append(Drive(b, 1, 0.25f, "b").SetTarget(target))
                       .OnComplete(Note("sequence"))
                       .Id();
    // Only 0.125 s in, a is still moving and b, the part that has the target, has not begun. The
    // sequence stops all the same.
    Step(1);
    Object::Destroy(target);
    EXPECT_FALSE(Tween::IsActive(id));
    Step(8);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, KillAllOfAPartsTargetStopsTheSequence) {
    Object* target = scene.CreateObject("Target");
    const int id = Tween::Sequence().Append(Drive(a, 1, 1, "a").SetTarget(target)).Id();
    // The target was set on the part, not on the sequence, yet the sequence is what ends.
    Tween::KillAll(target);
    EXPECT_FALSE(Tween::IsActive(id));
}

TEST_F(SequenceTest, PartsPlayOnlyInTheirSequence) {
    TweenHandle part = Drive(a, 1, 0.5f, "a");
    Tween::Sequence().AppendInterval(0.5f).Append(part);
    // Exactly the length of the pause: the part has just reached its place and has not moved yet.
    Step(4);
    EXPECT_EQ(a, 0);  // it waits for its place
    EXPECT_TRUE(part.IsActive());
    LogCapture log;
    part.Kill();  // a part is stopped only with its sequence
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "part of a sequence"));
    // Another 0.5 s takes the part to its end, which shows that the refused Kill changed nothing.
    Step(4);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, TweenAlreadyPlayingCannotJoin) {
    TweenHandle playing = Drive(a, 1, 1, "a");
    Step(1);
    LogCapture log;
    // The refused tween takes up no time, so the callback sits at 0 and the sequence is over after
    // one frame. Had the tween been added, the callback would have waited a full second.
    const int id = Tween::Sequence().Append(playing).AppendCallback(Note("callback")).Id();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started"));
    Step(1);
    EXPECT_FLOAT_EQ(a, 0.25f);  // still playing on its own
    EXPECT_FALSE(Tween::IsActive(id));
    EXPECT_EQ(journal, (std::vector<std::string>{"callback"}));
}

TEST_F(SequenceTest, EndlessPartPlaysOnce) {
    LogCapture log;
    Tween::Sequence()
        .Append(Drive(a, 1, 0.25f, "a").SetLoops(-1, LoopType::Yoyo))
        .OnComplete(Note("sequence"));
    // The warning comes while the sequence is being built, before any step.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loops forever"));
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "sequence"}));
}

TEST_F(SequenceTest, SequencesNest) {
    SequenceHandle inner = Tween::Sequence().Append(Drive(a, 1, 0.25f, "a")).Append(Drive(b, 1, 0.25f, "b"));
    Tween::Sequence().AppendInterval(0.25f).Append(inner).Append(Drive(c, 1, 0.25f, "c"));
    // The pause ends at 0.25 s and the inner sequence runs from there to 0.75. At 0.625 s b is
    // half way through its 0.5 to 0.75, and c follows until 1.0.
    Step(5);
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace lumi
