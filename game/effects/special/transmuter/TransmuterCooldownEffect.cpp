/*
 * Tracks one transmutation through two flags, two item ids and a start time, with a timer that
 * ends it. Starting arms the timer; its callback marks the output ready and tells the view, and
 * collecting returns to idle. SetState restores a state and either arms the timer for the rest or
 * completes at once. The start time gives the remaining work whenever the timer is not running, so
 * the two have to be kept in step.
 */
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"

#include <algorithm>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Guid.h"
#include "engine/text/Format.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffectConfig.h"
#include "game/effects/special/transmuter/TransmuterItemController.h"

using lumi::Log;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

}  // namespace

TransmuterCooldownEffect::TransmuterCooldownEffect(const TransmuterCooldownEffectConfig& transmuterConfig)
    : ItemEffect(kName),
      config(transmuterConfig),
      cooldownDuration(transmuterConfig.cooldownDuration),
      transmuterId(lumi::Guid::New()) {
    // The new id makes the timer's name differ from that of other transmuters. It is set before
    // ResetState, which already uses the timer.
    timer.SetId(kTimerPrefix + transmuterId);
    ResetState();
}

float TransmuterCooldownEffect::RemainingCooldown() const {
    if (!isTransmuting)
        return 0;
    if (timer.IsRunning())
        return timer.Remaining();
    if (startTimestamp == 0)
        return 0;
    // With a duration of 5, a start 3 seconds ago leaves 2, and one 9 seconds ago leaves 0, not
    // -4.
    const float elapsed = static_cast<float>(Now() - startTimestamp);
    return std::max(0.f, cooldownDuration - elapsed);
}

float TransmuterCooldownEffect::CooldownProgress() const {
    // Tested first, so the division below never meets a duration of 0.
    if (hasOutputReady || cooldownDuration <= 0)
        return 1;
    if (!isTransmuting)
        return 0;
    return std::clamp(1 - RemainingCooldown() / cooldownDuration, 0.f, 1.f);
}

void TransmuterCooldownEffect::ApplyEffect(ItemControllerBase& item) {
    isActive = true;
    if (auto* transmuter = dynamic_cast<TransmuterItemController*>(&item))
        transmuter->ApplyVisualSettingsFromConfig(config);
}

void TransmuterCooldownEffect::RemoveEffect(ItemControllerBase& /*item*/) {
    isActive = false;
    // The flags and the start time stay, so the remaining work can still be worked out from the
    // clock.
    timer.Stop();
}

void TransmuterCooldownEffect::ResetState() {
    isTransmuting = false;
    hasOutputReady = false;
    inputItemId.clear();
    outputItemId.clear();
    startTimestamp = 0;
    timer.Stop();
}

void TransmuterCooldownEffect::ArmTimer(float remaining) {
    // A remaining time of 0 stands for the full duration, as StartTransmutation uses it. Callers
    // with no work left therefore complete directly instead of arming.
    timer.Start(cooldownDuration, [this] { OnTransmutationComplete(); }, remaining);
}

void TransmuterCooldownEffect::StartTransmutation(std::string input, std::string output) {
    inputItemId = std::move(input);
    outputItemId = std::move(output);
    isTransmuting = true;
    hasOutputReady = false;
    startTimestamp = Now();
    ArmTimer(0);
    Log::Info(lumi::Format("Started transmutation: {0} -> {1}, Duration: {2}s", inputItemId, outputItemId,
                           cooldownDuration));
}

void TransmuterCooldownEffect::OnTransmutationComplete() {
    timer.Stop();
    // The flags change before the callback, because the view draws from them. The ids stay, since
    // the output's is needed for collecting.
    isTransmuting = false;
    hasOutputReady = true;
    Log::Info("Transmutation complete: " + inputItemId + " -> " + outputItemId);
    if (OnTransmutationCompleteCallback)
        OnTransmutationCompleteCallback();
}

void TransmuterCooldownEffect::SetState(std::string input, std::string output, bool transmuting, bool ready,
                                        int64_t startedAt) {
    inputItemId = std::move(input);
    outputItemId = std::move(output);
    isTransmuting = transmuting;
    hasOutputReady = ready;
    // A start later than now (the clock was set back) counts from now: the transmutation takes
    // its length at most.
    startTimestamp = transmuting ? (startedAt > 0 ? std::min(startedAt, Now()) : Now()) : 0;
    if (!isTransmuting) {
        timer.Stop();
        return;
    }
    // With a duration of 5, a start 3 seconds ago arms the timer for 2. A start 8 seconds ago
    // completes here, so the callback can run inside SetState.
    const float remaining = std::max(0.f, cooldownDuration - static_cast<float>(Now() - startTimestamp));
    if (remaining <= 0) {
        OnTransmutationComplete();
        return;
    }
    ArmTimer(remaining);
}

void TransmuterCooldownEffect::AdjustCooldownForTimePassed(int64_t timePassedSeconds) {
    if (!isTransmuting || !timer.IsRunning())
        return;
    const float before = RemainingCooldown();
    const float remaining = std::max(0.f, before - static_cast<float>(timePassedSeconds));
    Log::Info(lumi::Format("Adjusting transmuter cooldown: {0:F1}s - {1}s = {2:F1}s remaining", before,
                           timePassedSeconds, remaining));
    // Moved back by the same amount as the timer is shortened, so a later save agrees with it:
    // with 5 seconds left and 3 passed, the start moves 3 earlier and 2 remain.
    startTimestamp -= timePassedSeconds;
    if (remaining <= 0) {
        OnTransmutationComplete();
        return;
    }
    ArmTimer(remaining);
}

TransmuterSaveState TransmuterCooldownEffect::CaptureState() const {
    TransmuterSaveState state;
    state.cooldownDuration = cooldownDuration;
    state.isTransmuting = isTransmuting;
    state.hasOutputReady = hasOutputReady;
    state.inputItemId = inputItemId;
    state.outputItemId = outputItemId;
    state.transmuterId = transmuterId;
    state.saveTimestamp = Now();
    state.transmutationStartTimestamp = startTimestamp;
    return state;
}
