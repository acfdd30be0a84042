#pragma once

#include <functional>
#include <string>

namespace lumi {
class Object;
}  // namespace lumi

// One visual effect the particle pool can play: its name, the template that builds an instance
// and how long an instance stays out before the pool takes it back.
struct EffectData {
    // Builds one instance under the parent and returns its root object.
    using Template = std::function<lumi::Object*(lumi::Object& parent)>;

    std::string effectName;
    Template effectPrefab;  // entries without one are ignored
    float duration = 2;     // seconds; below 0 an instance is never taken back by itself
    bool useObjectPool = true;
    int poolSize = 5;  // instances made in advance
};
