/*
 * Tests the static Audio layer, which owns one backend, a music source, an effects source and the
 * clips found by name. Init takes the backend over and Shutdown lets it go, so cases keep a raw
 * pointer or a list outside to see what it received. This state outlives a single case, so the
 * fixture shuts the layer down after each one.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

// Hands its calls to the test when the layer lets it go.
class WatchedBackend : public NullAudioBackend {
public:
    explicit WatchedBackend(std::vector<AudioCall>* callsAtClose) : callsAtClose_(callsAtClose) {}
    // The base part still exists while this body runs, so Calls() can be copied here. The list
    // must outlive the backend.
    ~WatchedBackend() override { *callsAtClose_ = Calls(); }

private:
    std::vector<AudioCall>* callsAtClose_;
};

class AudioTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the layer is shut down while a clip set
    // on it still exists.
    void TearDown() override { Audio::Shutdown(); }

    NullAudioBackend* InitWithNullBackend() {
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, and valid only until the next Init or Shutdown.
        NullAudioBackend* raw = backend.get();
        Audio::Init(std::move(backend));
        return raw;
    }

    AudioClip blip{"blip", 1, std::vector<float>(4410)};
};

TEST_F(AudioTest, MusicLoopsAndEffectsPlayOnTheirOwnBuses) {
    NullAudioBackend* backend = InitWithNullBackend();
    backend->ClearCalls();

    EXPECT_TRUE(Audio::Music().Loop());
    EXPECT_FALSE(Audio::Effects().Loop());
    Audio::Music().SetClip(&blip);
    Audio::Music().Play();
    Audio::Effects().PlayOneShot(blip);

    ASSERT_EQ(backend->Calls().size(), 2u);
    EXPECT_EQ(backend->Calls()[0].bus, AudioBus::Music);
    EXPECT_TRUE(backend->Calls()[0].loop);
    EXPECT_EQ(backend->Calls()[1].bus, AudioBus::Effects);
}

TEST_F(AudioTest, UseBeforeInitWarnsAndStaysSilent) {
    Audio::Shutdown();
    LogCapture log;

    Audio::Effects().PlayOneShot(blip);
    Audio::Music().Stop();

    // Two uses give one warning, because the first one already initialises the layer.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Audio::IsInitialized());
}

TEST_F(AudioTest, ShutdownStopsBothSourcesBeforeLettingTheBackendGo) {
    std::vector<AudioCall> callsAtClose;
    Audio::Init(std::make_unique<WatchedBackend>(&callsAtClose));
    Audio::Music().SetClip(&blip);
    Audio::Music().Play();

    Audio::Shutdown();

    ASSERT_GE(callsAtClose.size(), 2u);
    // Only the last two calls are compared, since others may come before them. Music stops first,
    // then effects.
    EXPECT_EQ(callsAtClose[callsAtClose.size() - 2].kind, AudioCallKind::Stop);
    EXPECT_EQ(callsAtClose[callsAtClose.size() - 2].bus, AudioBus::Music);
    EXPECT_EQ(callsAtClose.back().kind, AudioCallKind::Stop);
    EXPECT_EQ(callsAtClose.back().bus, AudioBus::Effects);
    EXPECT_FALSE(Audio::IsInitialized());
}

TEST_F(AudioTest, InitAgainShutsTheFirstBackendDown) {
    std::vector<AudioCall> firstCalls;
    Audio::Init(std::make_unique<WatchedBackend>(&firstCalls));
    NullAudioBackend* second = InitWithNullBackend();

    // The list is filled only by the backend's destructor, so entries here show that the first
    // backend is gone.
    EXPECT_FALSE(firstCalls.empty());
    Audio::Effects().PlayOneShot(blip);
    EXPECT_TRUE(second->IsPlaying(AudioBus::Effects));
}

TEST_F(AudioTest, ClipsAreFoundByNameUntilShutdown) {
    InitWithNullBackend();
    constexpr std::array<std::string_view, 2> kEffects{"Coin", "Pop"};
    Audio::SynthesiseSounds(kEffects);

    ASSERT_NE(Audio::Clip("Coin"), nullptr);
    EXPECT_EQ(Audio::Clip("Coin")->Name(), "Coin");
    // The music is made along with the effects, though it was not in the list.
    EXPECT_NE(Audio::Clip(SoundBank::kMusic), nullptr);

    LogCapture log;
    EXPECT_EQ(Audio::Clip("Thunder"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Thunder"));

    Audio::Shutdown();
    InitWithNullBackend();
    // The new Init starts without the clips of the last one.
    EXPECT_EQ(Audio::Clip("Coin"), nullptr);
}

}  // namespace
}  // namespace lumi
