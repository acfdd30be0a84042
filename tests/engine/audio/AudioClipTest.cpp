/*
 * Checks how AudioClip counts frames, converts 16-bit samples and treats sample data that does not
 * fit its channels.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace lumi {
namespace {

TEST(AudioClipTest, StereoClipCountsFramesNotSamples) {
    AudioClip clip("pair", 2, std::vector<float>(2 * 22050));

    EXPECT_EQ(clip.FrameCount(), 22050);
    // 44100 samples in two channels are 22050 frames, half a second at 44100 frames a second.
    EXPECT_DOUBLE_EQ(clip.Duration(), 0.5);
}

TEST(AudioClipTest, SixteenBitSamplesBecomeUnitFloats) {
    constexpr std::array<int16_t, 4> kPcm{0, 16384, -32768, 32767};
    AudioClip clip = AudioClip::FromInt16("pcm", 1, kPcm);

    ASSERT_EQ(clip.FrameCount(), 4);
    EXPECT_FLOAT_EQ(clip.Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip.Samples()[2], -1.0f);
    // Dividing by 32768 maps -32768 to exactly -1 and leaves 32767 just below 1.
    EXPECT_LT(clip.Samples()[3], 1.0f);
}

TEST(AudioClipTest, MalformedSamplesAreLoggedAndMadeSafe) {
    LogCapture log;
    AudioClip surround("surround", 6, std::vector<float>(60));
    AudioClip ragged("ragged", 2, std::vector<float>(5));

    EXPECT_TRUE(surround.Empty());
    // Five samples hold two whole stereo frames, and the odd one is dropped.
    EXPECT_EQ(ragged.FrameCount(), 2);
    EXPECT_EQ(ragged.Samples().size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace lumi
