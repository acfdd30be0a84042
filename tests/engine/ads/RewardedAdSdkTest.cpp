/*
 * Drives the rewarded ad SDK through initialization, requests and shows, frame by frame in a test
 * scene. Every callback the fixture passes writes a line to a journal, and the tests compare the
 * journal with the exact sequence expected, so a missing, extra or reordered callback fails. The
 * usual path is InitializeNow, then Fetch for a response id, then Show with that id. The SDK's
 * state is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/RewardedAdSdk.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "tests/engine/ui/UiTestKit.h"

namespace lumi {
namespace {

using Journal = std::vector<std::string>;

// An eighth of a second is exact in binary, so two frames add up to exactly the 0.25 s latency.
constexpr float kDelta = 1.f / 8;
constexpr const char* kKey = "testkey";
constexpr const char* kZone = "00000000000000000000aaaa";

// A fresh SDK, answering a quarter of a second after each call.
class RewardedAdSdkTest : public ::testing::Test {
protected:
    RewardedAdSdkTest() {
        RewardedAdSdk::ResetForTests();
        RewardedAdSdk::Testing().latencySeconds = 0.25f;
    }
    // A destructor body runs before the members are destroyed, so the SDK is reset while the scene
    // and the journal its callbacks use still exist.
    ~RewardedAdSdkTest() override { RewardedAdSdk::ResetForTests(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Step(kDelta);
    }
    // Steps until the journal has grown or a few seconds have gone.
    void StepUntilNoted(size_t size) {
        // `size` is the journal's total length, not the number of new lines. The cap of 80 frames
        // is 10 s, so a callback that never comes fails the test's next check instead of hanging
        // it.
        for (int i = 0; i < 80 && journal.size() < size; ++i)
            Step();
    }

    void Initialize() {
        RewardedAdSdk::Initialize(
            kKey, [this](const std::string& network) { journal.push_back("ready " + network); },
            [this](const InitError& error) { journal.push_back("init failed " + error.domain); });
    }
    void InitializeNow() {
        Initialize();
        StepUntilNoted(1);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RewardedAdSdk::IsInitialized());
        journal.clear();
    }
    void Request(const std::string& zone = kZone) {
        RewardedAdSdk::RequestAd(
            zone,
            [this](const AdRecord& ad) {
                responses.push_back(ad);
                journal.push_back("response " + ad.zoneId);
            },
            [this](const RequestError& error) { journal.push_back("request error " + error.zoneId); });
    }
    // A response id ready to show.
    std::string Fetch() {
        // Needs an initialized SDK whose next request succeeds, since the id is taken from the
        // newest response. The journal is cleared on the way out, so lines noted before the call
        // are lost too.
        Request();
        StepUntilNoted(journal.size() + 1);
        journal.clear();
        return responses.back().responseId;
    }
    void Show(const std::string& responseId) {
        auto note = [this](const char* what) {
            return [this, what](const AdRecord& ad) {
                // An ad other than the one last passed to Show is marked, so a callback carrying
                // the wrong record cannot pass for the right one.
                journal.push_back(std::string(what) + (ad.responseId == shownId ? "" : " (other ad)"));
            };
        };
        // Set before ShowAd, because the callbacks compare against it.
        shownId = responseId;
        RewardedAdSdk::ShowAd(
            responseId, note("opened"), note("rewarded"), note("closed"),
            [this](const ShowError& error) { journal.push_back("show error: " + error.message); });
    }

    // Looked up afresh on each call, as the overlay comes and goes with the ad; null when there is
    // none.
    Object* Overlay() { return scene.FindByPath("RewardedAd"); }
    std::string TextOf(const std::string& path) {
        return Overlay()->Find(path)->GetComponent<RtlText>()->GetText();
    }

    Journal journal;
    std::vector<AdRecord> responses;
    std::string shownId;
    // Declared last, so it is destroyed first, while the journal and the responses are still
    // there.
    Scene scene;
};

TEST_F(RewardedAdSdkTest, InitializeReportsTheNetworkAfterTheLatency) {
    Initialize();
    EXPECT_TRUE(journal.empty()) << "never inside the call";
    Step();
    EXPECT_TRUE(journal.empty());
    Step();

    EXPECT_EQ(journal, Journal{"ready LocalAds"});
    EXPECT_TRUE(RewardedAdSdk::IsInitialized());
}

// Calls Initialize from inside a frame and notes the frame it was asked in and answered in.
class CallsFromUpdate : public Component {
public:
    explicit CallsFromUpdate(std::vector<int64_t>& frames) : frames_(frames) {}

protected:
    void Update() override {
        // Asks once only: a second call in a later frame would add more entries than the test
        // expects.
        if (asked_)
            return;
        asked_ = true;
        frames_.push_back(Time::FrameCount());
        RewardedAdSdk::Initialize(kKey, [this](const std::string&) { frames_.push_back(Time::FrameCount()); },
                                  {});
    }

private:
    std::vector<int64_t>& frames_;
    bool asked_ = false;
};

TEST_F(RewardedAdSdkTest, WithoutLatencyTheAnswerStillComesInTheNextFrame) {
    // With no latency, only the rule of never answering in the asking frame can delay the answer:
    // asked in frame n, answered in n + 1.
    RewardedAdSdk::Testing().latencySeconds = 0;
    std::vector<int64_t> frames;
    scene.CreateObject("Caller")->AddComponent<CallsFromUpdate>(frames);

    Step(3);

    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(RewardedAdSdkTest, FailedStartIsReportedAndLeavesTheSdkUnusable) {
    struct Case {
        const char* name;
        std::string key;
        bool failInitialization;
    };
    // Each case has one cause of failure: a good key with the simulated failure, then an empty key
    // without it.
    for (const Case& c : {Case{"simulated failure", kKey, true}, Case{"empty key", "", false}}) {
        RewardedAdSdk::ResetForTests();
        RewardedAdSdk::Testing().failInitialization = c.failInitialization;
        std::optional<InitError> error;
        bool ready = false;

        // The callbacks hold references to this iteration's locals, so the answer has to come
        // before the iteration ends. Three frames are 0.375 s, more than the fixture's 0.25 s.
        RewardedAdSdk::Initialize(
            c.key, [&](const std::string&) { ready = true; }, [&](const InitError& e) { error = e; });
        Step(3);

        EXPECT_FALSE(ready) << c.name;
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->domain, "LocalAds") << c.name;
        EXPECT_FALSE(error->message.empty()) << c.name;
        EXPECT_NE(error->ToString().find(error->message), std::string::npos) << c.name;
        EXPECT_FALSE(RewardedAdSdk::IsInitialized()) << c.name;
    }
    // The last case left the SDK failed, so a request now must end in its error callback rather
    // than in silence.
    journal.clear();
    Request();
    StepUntilNoted(1);
    EXPECT_EQ(journal, Journal{"request error " + std::string(kZone)});
}

TEST_F(RewardedAdSdkTest, RequestsAnswerLaterWithFreshResponseIds) {
    InitializeNow();
    // Two requests in flight together for the same zone: both are answered in the second frame,
    // each with its own id.
    Request();
    Request();
    EXPECT_TRUE(journal.empty()) << "never inside the call";
    Step();
    EXPECT_TRUE(journal.empty());
    Step();

    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].zoneId, kZone);
    EXPECT_EQ(responses[0].responseId.size(), 36u);
    EXPECT_NE(responses[0].responseId, responses[1].responseId);
}

TEST_F(RewardedAdSdkTest, RequestFailuresCarryTheZone) {
    InitializeNow();
    // Spent by the first request. The second fails for its empty zone, which leaves nothing after
    // "request error ", and the third succeeds.
    RewardedAdSdk::Testing().failNextRequest = true;
    Request();
    Request("");
    Request();
    StepUntilNoted(3);

    EXPECT_EQ(journal, (Journal{"request error " + std::string(kZone), "request error ",
                                "response " + std::string(kZone)}))
        << "a failed request fails only itself";
}

TEST_F(RewardedAdSdkTest, HeldRequestsStayInFlightUntilReleased) {
    InitializeNow();
    RewardedAdSdk::Testing().holdRequests = true;
    Request();
    // 2.5 s, ten times the latency, so only the hold can be keeping the answer back.
    Step(20);
    EXPECT_TRUE(journal.empty());

    RewardedAdSdk::ReleaseHeldRequests();
    // Releasing does not answer inside the call either; the response comes in a later frame.
    EXPECT_TRUE(journal.empty());
    StepUntilNoted(1);
    EXPECT_EQ(journal, Journal{"response " + std::string(kZone)});
}

TEST_F(RewardedAdSdkTest, WatchedToTheEndTheAdRewardsThenCloses) {
    InitializeNow();
    Show(Fetch());
    EXPECT_TRUE(RewardedAdSdk::IsShowing());
    StepUntilNoted(1);
    EXPECT_EQ(journal, Journal{"opened"});
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->ActiveInHierarchy());
    // The texts are Persian: the title says advertisement, the button close, and the countdown
    // gives the seconds left.
    EXPECT_EQ(TextOf("Panel/Title"), "تبلیغ");
    EXPECT_EQ(TextOf("Panel/CloseButton/Label"), "بستن");
    EXPECT_EQ(TextOf("Panel/Countdown"), "5 ثانیه");
    Step(8);  // one second
    EXPECT_EQ(TextOf("Panel/Countdown"), "4 ثانیه");

    // The journal still holds "opened", so three lines means waiting for the reward and the close.
    // About 4 s of countdown remain, within the 10 s cap.
    StepUntilNoted(3);

    EXPECT_EQ(journal, (Journal{"opened", "rewarded", "closed"}));
    EXPECT_FALSE(RewardedAdSdk::IsShowing());
    // The show has already ended here; the overlay object is checked one frame later.
    Step();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(RewardedAdSdkTest, ClosedEarlyTheAdGivesNoReward) {
    InitializeNow();
    Show(Fetch());
    StepUntilNoted(1);
    // Half a second into a countdown of five, so the reward is not yet earned.
    Step(4);

    uitest::Tap(scene, Overlay()->Find("Panel/CloseButton")->Rect().WorldRect().Center());
    // 7.5 s, longer than the whole countdown, so a reward given late in spite of the close would
    // show up in the journal.
    Step(60);

    EXPECT_EQ(journal, (Journal{"opened", "closed"}));
    EXPECT_FALSE(RewardedAdSdk::IsShowing());
}

TEST_F(RewardedAdSdkTest, HeadlessOutcomesEndWithoutAnOverlay) {
    struct Case {
        AdShowOutcome outcome;
        Journal expected;
    };
    InitializeNow();
    for (const Case& c : {Case{AdShowOutcome::WatchToEnd, {"opened", "rewarded", "closed"}},
                          Case{AdShowOutcome::CloseEarly, {"opened", "closed"}}}) {
        // A scripted outcome plays the ad's callbacks without building the overlay, so no tap or
        // countdown is needed.
        RewardedAdSdk::Testing().showOutcome = c.outcome;
        Show(Fetch());
        EXPECT_TRUE(journal.empty()) << "never inside the call";
        StepUntilNoted(c.expected.size());

        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(Overlay(), nullptr);
        journal.clear();
    }
}

TEST_F(RewardedAdSdkTest, ShowsThatCannotPlayReportAnError) {
    InitializeNow();
    RewardedAdSdk::Testing().showOutcome = AdShowOutcome::WatchToEnd;
    const std::string used = Fetch();
    Show(used);
    StepUntilNoted(3);
    journal.clear();

    // The same id again after a complete show: a response id is good for one show.
    Show(used);
    StepUntilNoted(1);
    EXPECT_EQ(journal, Journal{"show error: No ad for response id " + used + ": unknown or already shown"});

    journal.clear();
    // Set before Fetch, which only makes a request; the flag is still there for the Show that
    // follows.
    RewardedAdSdk::Testing().failNextShow = true;
    const std::string failing = Fetch();
    Show(failing);
    StepUntilNoted(1);
    EXPECT_EQ(journal, Journal{"show error: The ad could not be played"});
    // The message changes from "could not be played" to "unknown or already shown", so the failure
    // applied to one show and the id was spent by it.
    Show(failing);
    StepUntilNoted(2);
    EXPECT_EQ(journal.back(), "show error: No ad for response id " + failing + ": unknown or already shown")
        << "a failed show uses up its ad";
}

TEST_F(RewardedAdSdkTest, ASecondAdWhileOneIsOnScreenIsRefusedAndKept) {
    InitializeNow();
    // Both ads are fetched before the first show, so the second id is ready when it is refused.
    const std::string first = Fetch();
    const std::string second = Fetch();
    Show(first);
    StepUntilNoted(1);

    Show(second);
    StepUntilNoted(2);
    EXPECT_EQ(journal.back(), "show error: Another ad is on screen");

    // Ends the first ad without a tap. What that notes is cleared next, so the "opened" below can
    // only come from the second ad, whose id survived the refusal, unlike that of a failed show.
    Overlay()->GetComponent<AdOverlay>()->CloseEarly();
    journal.clear();
    Show(second);
    StepUntilNoted(1);
    EXPECT_EQ(journal, Journal{"opened"});
}

}  // namespace
}  // namespace lumi
