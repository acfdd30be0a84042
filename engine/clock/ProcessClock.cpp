/*
 * Measures elapsed seconds as the steady clock's distance from one reading taken during static
 * initialisation.
 */
#include "engine/clock/ProcessClock.h"

#include <chrono>

namespace lumi {
namespace {

const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

}  // namespace

double ProcessClock::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

}  // namespace lumi
