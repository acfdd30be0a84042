#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The out-of-energy window's look, built in code: a big lightning bolt, the offer in Persian,
// the gem-priced purchase button and, under it, the line that says when the gems do not reach.
struct OutOfEnergyWindowTemplate {
    static lumi::Object* Build(lumi::Object& parent);
};
