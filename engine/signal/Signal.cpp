#include "engine/signal/Signal.h"

#include <vector>

namespace lumi {
namespace {

std::vector<SignalBase*>& AllSignals() {
    static std::vector<SignalBase*> signals;
    return signals;
}

}  // namespace

SignalBase::SignalBase() {
    AllSignals().push_back(this);
}

SignalBase::~SignalBase() {
    std::erase(AllSignals(), this);
}

void Signals::ClearAll() {
    for (SignalBase* signal : AllSignals())
        signal->RemoveAllListeners();
}

}  // namespace lumi
