#pragma once

namespace lumi {
class Object;
}

// The buy card: a white rounded card with the decoration's icon above its name and a coin pill
// with the price; a lock badge while it is out of reach.
class DecorationIndicatorTemplate {
public:
    static lumi::Object* Build(lumi::Object& parent);
};
