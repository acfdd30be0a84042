#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumi {

// A named piece of sound: 44.1 kHz PCM, mono or stereo, held as interleaved floats in -1..1.
// Clips made from 16-bit samples are converted once when they are made.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // Channels must be 1 or 2; a bad channel count or a trailing partial frame is logged and dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    static AudioClip FromInt16(std::string name, int channels, std::span<const int16_t> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int FrameCount() const { return static_cast<int>(samples_.size()) / channels_; }
    double Duration() const { return static_cast<double>(FrameCount()) / kSampleRate; }
    bool Empty() const { return samples_.empty(); }
    // Interleaved: left, right, left, ... for stereo clips.
    std::span<const float> Samples() const { return samples_; }

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace lumi
