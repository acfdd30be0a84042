/*
 * Turns the whole current event system off or on, looking it up at each call so that no pointer to
 * it is kept.
 */
#include "game/screens/ui/InputBlocker.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

void InputBlocker::Block() {
    if (lumi::EventSystem* events = lumi::EventSystem::Current())
        events->SetEnabled(false);
    lumi::Log::Info("[InputBlocker] Blocked");
}

void InputBlocker::Unblock() {
    if (lumi::EventSystem* events = lumi::EventSystem::Current())
        events->SetEnabled(true);
    lumi::Log::Info("[InputBlocker] Unblocked");
}
