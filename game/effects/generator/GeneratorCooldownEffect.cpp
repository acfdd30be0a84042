#include "game/effects/generator/GeneratorCooldownEffect.h"

#include <algorithm>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/text/Format.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/time/TimeManager.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"

using lumi::Log;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

GeneratorItemController* AsGenerator(ItemControllerBase& item) {
    return dynamic_cast<GeneratorItemController*>(&item);
}

}  // namespace

GeneratorCooldownEffect::GeneratorCooldownEffect() : ItemEffect("") {}

GeneratorCooldownEffect::GeneratorCooldownEffect(const GeneratorCooldownEffectConfig* cooldownConfig)
    : ItemEffect(cooldownConfig ? cooldownConfig->effectName : ""), config(cooldownConfig) {}

int GeneratorCooldownEffect::MaxGenerationsBeforeCooldown() const {
    return config ? config->generationsBeforeCooldown : _maxGenerationsBeforeCooldown;
}

float GeneratorCooldownEffect::CooldownDuration() const {
    return config ? config->cooldownDuration : _cooldownDuration;
}

void GeneratorCooldownEffect::Initialize(const GeneratorCooldownEffectConfig* cooldownConfig,
                                         std::string id) {
    config = cooldownConfig;
    generatorId = std::move(id);
    isActive = true;
}

// ---- Effect hooks ----

void GeneratorCooldownEffect::ApplyEffect(ItemControllerBase& item) {
    if (!config) {
        Log::Error("GeneratorCooldownEffect config is null!");
        return;
    }
    GeneratorItemController* generator = AsGenerator(item);
    // A restored id may be one that another generator on the board took meanwhile.
    if (generator)
        generator->ClaimUniqueGeneratorId(*this);
    RestoreCooldownTimer(item);
    if (generator)
        generator->CooldownRefresh();
}

void GeneratorCooldownEffect::RemoveEffect(ItemControllerBase& /*item*/) {
    if (TimeManager* time = TimeManager::Instance())
        time->StopTimer(GetTimerId());
}

// ---- Counting and resting ----

void GeneratorCooldownEffect::IncrementGeneration(ItemControllerBase& item) {
    if (isOnCooldown)
        return;
    ++generationsCount;
    if (generationsCount >= MaxGenerationsBeforeCooldown())
        StartCooldown(item);
}

void GeneratorCooldownEffect::StartCooldown(ItemControllerBase& item) {
    isOnCooldown = true;
    cooldownStartTimestamp = Now();
    ArmTimer(item, CooldownDuration());
    if (GeneratorItemController* generator = AsGenerator(item))
        generator->OnCooldownStarted(config);
    Log::Info(lumi::Format("Generator {0} started cooldown at timestamp: {1}", generatorId,
                           cooldownStartTimestamp));
}

void GeneratorCooldownEffect::ArmTimer(ItemControllerBase& item, float seconds) {
    TimeManager* time = TimeManager::Instance();
    if (!time)
        return;
    // The completion finds the effect through its view again: by then this effect may have been
    // replaced, or its view destroyed.
    lumi::Ref<ItemControllerBase> view(&item);
    const std::string timerId = GetTimerId();
    time->RegisterTimer(timerId, seconds, [view, timerId] {
        if (!view)
            return;
        auto* effect = view->GetEffect<GeneratorCooldownEffect>();
        if (effect && effect->GetTimerId() == timerId)
            effect->EndCooldown(*view);
    });
}

void GeneratorCooldownEffect::EndCooldown(ItemControllerBase& item) {
    if (TimeManager* time = TimeManager::Instance())
        time->StopTimer(GetTimerId());
    ClearCooldown();
    if (GeneratorItemController* generator = AsGenerator(item))
        generator->OnCooldownEnded(config);
    Log::Info("Generator " + generatorId + " cooldown ended");
}

void GeneratorCooldownEffect::ClearCooldown() {
    isOnCooldown = false;
    cooldownStartTimestamp = 0;
    generationsCount = 0;
}

float GeneratorCooldownEffect::GetRemainingCooldownTime() const {
    if (!isOnCooldown || cooldownStartTimestamp == 0)
        return 0;
    if (TimeManager* time = TimeManager::Instance(); time && time->HasTimer(GetTimerId()))
        return time->GetRemainingTime(GetTimerId());
    return static_cast<float>(RemainingSeconds());
}

// ---- Loading ----

void GeneratorCooldownEffect::RestoreCooldownTimer(ItemControllerBase& item) {
    if (!isOnCooldown || cooldownStartTimestamp <= 0)
        return;
    const int64_t elapsed = Now() - cooldownStartTimestamp;
    const int64_t remaining = RemainingSeconds();
    Log::Info(lumi::Format("Restoring cooldown: Elapsed {0}s, Remaining {1}s", elapsed, remaining));
    if (remaining <= 0) {
        EndCooldownAfterLoad(item);
        Log::Info("Cooldown finished during load for " + generatorId);
        return;
    }
    ArmTimer(item, static_cast<float>(remaining));
    if (GeneratorItemController* generator = AsGenerator(item))
        generator->OnCooldownStarted(config);
    Log::Info(lumi::Format("Cooldown restored for {0} with {1}s remaining", generatorId, remaining));
}

// Whole seconds of the rest left by the clock, from 0 to the rest's length: a rest that the
// clock says began later than now (it was set back) has its whole length left, never more.
int64_t GeneratorCooldownEffect::RemainingSeconds() const {
    const auto duration = static_cast<int64_t>(CooldownDuration());
    const int64_t elapsed = std::max<int64_t>(0, Now() - cooldownStartTimestamp);
    return std::clamp<int64_t>(duration - elapsed, 0, std::max<int64_t>(duration, 0));
}

void GeneratorCooldownEffect::EndCooldownAfterLoad(ItemControllerBase& item) {
    ClearCooldown();
    if (GeneratorItemController* generator = AsGenerator(item))
        generator->OnCooldownEnded(config);
    Log::Info("Cooldown ended for " + generatorId + " after load");
}

void GeneratorCooldownEffect::AdjustCooldownForTimePassed(int64_t /*timePassedSeconds*/) {
    if (!isOnCooldown || cooldownStartTimestamp <= 0)
        return;
    if (CooldownDuration() <= static_cast<float>(Now() - cooldownStartTimestamp)) {
        ClearCooldown();
        Log::Info("Cooldown completed during offline time for " + generatorId);
    }
}

// ---- Saved state ----

GeneratorCooldownEffectData GeneratorCooldownEffect::CaptureState() const {
    return {generationsCount, isOnCooldown, cooldownStartTimestamp, generatorId, Now()};
}

void GeneratorCooldownEffect::RestoreState(const GeneratorCooldownEffectData& state) {
    generatorId = state.generatorId;
    // No more items counted than start a rest, and no rest begun later than now: a clock set
    // back since the save starts it now, so it lasts its length at most.
    generationsCount = std::clamp(state.generationsCount, 0, std::max(MaxGenerationsBeforeCooldown(), 0));
    isOnCooldown = state.isOnCooldown;
    cooldownStartTimestamp = std::min(state.cooldownStartTimestamp, Now());
    // A rest saved without its start has nothing to count from: it is over.
    if (isOnCooldown && cooldownStartTimestamp <= 0)
        ClearCooldown();
}
