/*
 * Builds clips that hold whole frames of one or two channels, repairing unfit input with a warning
 * instead of failing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace lumi {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2) {
        Log::Warning("Audio clip '" + name_ + "' has " + std::to_string(channels_) +
                     " channels; only mono and stereo play, so it stays silent");
        // One channel keeps the division in FrameCount valid for the emptied clip.
        channels_ = 1;
        samples_.clear();
    }
    if (samples_.size() % channels_ != 0) {
        Log::Warning("Audio clip '" + name_ + "' ends in a partial frame; the extra sample is dropped");
        // With at most two channels only one sample can be left over: 5 stereo samples become 4.
        samples_.pop_back();
    }
}

AudioClip AudioClip::FromInt16(std::string name, int channels, std::span<const int16_t> samples) {
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    std::vector<float> converted(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        converted[i] = samples[i] / 32768.0f;
    return AudioClip(std::move(name), channels, std::move(converted));
}

}  // namespace lumi
