/*
 * Signals enter themselves in one process-wide list when constructed, which lets the hub clear or
 * count listeners across all signal types.
 */
#include "engine/signal/Signal.h"

#include <vector>

namespace lumi {
namespace {

std::vector<SignalBase*>& AllSignals() {
    // First built inside a signal's constructor, so it outlives static signals, whose destructors
    // still erase from it.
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

std::map<std::string, std::map<std::string, int>> Signals::ListenersByKind() {
    std::map<std::string, std::map<std::string, int>> table;
    for (const SignalBase* signal : AllSignals())
        table[signal->Name()] = signal->CountByOwnerKind();
    return table;
}

}  // namespace lumi
