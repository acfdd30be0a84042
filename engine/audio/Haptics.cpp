/*
 * Passes each light pulse to one handler shared by the whole process, which stays empty until one
 * is set.
 */
#include "engine/audio/Haptics.h"

namespace lumi {
namespace {

std::function<void()>& LightImpactHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void Haptics::LightImpact() {
    if (LightImpactHandler())
        LightImpactHandler()();
}

void Haptics::SetLightImpactHandler(std::function<void()> handler) {
    LightImpactHandler() = std::move(handler);
}

}  // namespace lumi
