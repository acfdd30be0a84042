/*
 * Keeps the list of decorations shown in colour in one room and drives the room's fill from it.
 * BuildDecorationDictionary has to run first, since showing, loading and the level calculation
 * look ids up in its map and skip those it lacks. ShowDecoration adds a decoration and starts a
 * fill; the fill's end or cancellation comes back through a callback and goes out as
 * OnPurchasePresented. Loading replaces the list and takes the paths without a celebration.
 */
#include "game/decoration/view/DecorationRoom2D.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "game/decoration/view/RoomColorFill.h"

void DecorationRoom2D::Awake() {
    roomColorFill = GetObject().GetComponent<RoomColorFill>();
    if (roomColorFill) {
        roomColorFill->OnFillCancelled.Add(this, [this] {
            // Emptied before the event goes out, so a listener that starts another presentation
            // does not have its id wiped afterwards.
            std::string cancelled = std::exchange(presenting_, "");
            if (!cancelled.empty())
                OnPurchasePresented.Invoke(cancelled, false);
        });
    }
}

void DecorationRoom2D::BuildDecorationDictionary() {
    decorationDict.clear();
    for (size_t i = 0; i < decorationObjects.size(); ++i) {
        DecorationObject2D& entry = decorationObjects[i];
        if (entry.decorationId().empty()) {
            lumi::Log::Warning(lumi::Format(
                "DecorationObject2D at index {0} has no valid definition in room: {1}", i, roomId));
            continue;
        }
        // With a repeated id the later index wins. Indexes, unlike pointers, stay right if the
        // vector reallocates.
        decorationDict[entry.decorationId()] = i;
        entry.Initialize(*this);
    }
    lumi::Log::Info(lumi::Format("Built decoration dictionary for {0} with {1} valid decorations", roomId,
                                 decorationDict.size()));
}

DecorationObject2D* DecorationRoom2D::Entry(const std::string& decorationId) {
    auto it = decorationDict.find(decorationId);
    return it != decorationDict.end() ? &decorationObjects[it->second] : nullptr;
}

bool DecorationRoom2D::IsShown(const std::string& decorationId) const {
    return std::find(visibleDecorations.begin(), visibleDecorations.end(), decorationId) !=
           visibleDecorations.end();
}

float DecorationRoom2D::CalculateMaxProgress() const {
    // Shown values of 40, 120 and 90 give 120; with nothing shown the level is 0.
    float level = 0;
    for (const std::string& id : visibleDecorations) {
        if (auto it = decorationDict.find(id); it != decorationDict.end())
            level = std::max(level, decorationObjects[it->second].progressValue());
    }
    return level;
}

void DecorationRoom2D::ShowDecoration(const std::string& decorationId, bool animate) {
    DecorationObject2D* entry = Entry(decorationId);
    if (!entry || IsShown(decorationId))
        return;
    // Added before the level is worked out, because CalculateMaxProgress reads this list. With 140
    // already shown, a new decoration of 100 leaves the level at 140, yet its celebration still
    // follows the fill.
    visibleDecorations.push_back(decorationId);
    const float level = CalculateMaxProgress();
    if (!roomColorFill) {
        if (animate)
            OnPurchasePresented.Invoke(decorationId, entry->TriggerEffects());
        return;
    }
    if (!animate) {
        // Without animation there is still a fill, run from grey up to the level; it has no
        // completion, so no celebration follows it.
        roomColorFill->CompleteInstantly();
        roomColorFill->SetProgress(level);
        return;
    }
    // A fill still presenting another decoration is stopped, which reports that one first.
    roomColorFill->SetProgress(level, [this, decorationId] {
        presenting_.clear();
        // Looked up again by id, since the fill ends some frames later and the earlier pointer may
        // no longer hold.
        if (DecorationObject2D* shown = Entry(decorationId))
            OnPurchasePresented.Invoke(decorationId, shown->TriggerEffects());
    });
    // Set only after SetProgress: that call may cancel the previous fill, whose handler must still
    // find the previous id here.
    if (roomColorFill->IsFilling())
        presenting_ = decorationId;
}

// A decoration bought before, shown again with its fill animated: its purchase was celebrated
// (and its dialogue played) when it was bought, so nothing follows the fill.
void DecorationRoom2D::ShowAgain(const std::string& decorationId) {
    if (!Entry(decorationId) || IsShown(decorationId))
        return;
    visibleDecorations.push_back(decorationId);
    if (roomColorFill)
        roomColorFill->SetProgress(CalculateMaxProgress());
}

void DecorationRoom2D::LoadPurchasedDecorationsNewSystem(
    const std::vector<DecorationRuntimeData>& decorations) {
    visibleDecorations.clear();
    std::vector<const DecorationRuntimeData*> kept;
    for (const DecorationRuntimeData& decoration : decorations) {
        if (decoration.IsPurchased && decorationDict.contains(decoration.Id()))
            kept.push_back(&decoration);
    }
    // Ascending order makes the fill rise from step to step, and equal values keep their incoming
    // order. Entry cannot be null here, as only ids in the dictionary were kept.
    std::stable_sort(kept.begin(), kept.end(),
                     [this](const DecorationRuntimeData* a, const DecorationRuntimeData* b) {
                         return Entry(a->Id())->progressValue() < Entry(b->Id())->progressValue();
                     });
    if (animateOnLoad && !kept.empty()) {
        std::vector<std::string> ids;
        // The ids are copied because the routine goes on after this call, when the caller's
        // records may be gone.
        for (const DecorationRuntimeData* decoration : kept)
            ids.push_back(decoration->Id());
        StartRoutine(ShowOneByOne(std::move(ids)));
        return;
    }
    for (const DecorationRuntimeData* decoration : kept)
        ShowDecoration(decoration->Id(), false);
}

lumi::Routine DecorationRoom2D::ShowOneByOne(std::vector<std::string> ids) {
    for (const std::string& id : ids) {
        // Each step may cut short the fill of the step before; the next one carries on from the
        // level reached.
        ShowAgain(id);
        co_await lumi::WaitForSeconds(delayBetweenDecorations);
    }
}
