/*
 * Boils the shown screen down to one hash and keeps each hash seen, so progress means a hash not
 * yet in the set. Repeats leave the time of the last progress alone, which lets StillFor grow even
 * while known windows open and close.
 */
#include "game/autoplay/ProgressWatch.h"

#include <string_view>

#include "engine/app/ShownScene.h"

namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    // An end mark, a byte UTF-8 never uses, keeps "ab", "c" apart from "a", "bc".
    hash ^= 0xff;
    hash *= kFnvPrime;
}

// The energy refills by itself, and its countdown runs beside it.
bool ChangesByItself(const lumi::ShownObject& object) {
    return object.path.find("/StatusBar/Energy") != std::string::npos;
}

// Countdowns ("۰۱:۵۹") tick by themselves.
bool IsCountdown(std::string_view text) {
    return text.find(':') != std::string_view::npos;
}

}  // namespace

uint64_t ProgressWatch::StateOf(const lumi::ShownScene& scene) {
    uint64_t hash = kFnvOffset;
    for (const std::string& window : scene.Windows())
        Mix(hash, window);
    for (const lumi::ShownObject& object : scene.Objects()) {
        if (ChangesByItself(object))
            continue;
        Mix(hash, object.path);
        Mix(hash, object.sprite);
        // Only the text is dropped; a countdown that appears or vanishes still changes the state
        // through its path.
        if (!IsCountdown(object.text))
            Mix(hash, object.text);
    }
    return hash;
}

bool ProgressWatch::Observe(const lumi::ShownScene& scene, double now) {
    if (!seen_.insert(StateOf(scene)).second)
        return false;
    lastProgress_ = now;
    return true;
}
