#pragma once

#include "engine/signal/Signal.h"

// Energy was credited for time away (energy recovered, minutes offline).
struct OfflineEnergyRecoveredSignal : lumi::Signal<int, float> {};
