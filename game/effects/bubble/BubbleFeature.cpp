#include "game/effects/bubble/BubbleFeature.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/bubble/BubbleEffectConfig.h"
#include "game/effects/bubble/BubbleSystemSettings.h"
#include "game/storage/save/EffectStateData.h"
#include "game/storage/save/EffectStateRecords.h"

namespace {

// A saved bubble: its start time decides. One that ran out while the game was closed takes its
// item off the board; one still running comes back with the rest of its time (one that ran out
// in the inventory times out as it lands). A record saved during a pop frees its item.
struct BubbleRecord : EffectStateRecord<BubbleEffect, BubbleEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t timePassed) {
        effect->SetBubbleState(state.isBubbled, state.bubbleStartTimestamp, state.bubbledItemId);
        if (!effect->isBubbled)
            return Outcome::Kept;
        if (timePassed > 0)
            effect->AdjustBubbleForTimePassed(timePassed);
        if (!effect->isBubbled) {
            if (BoardManager* board = BoardManager::Instance())
                board->RemoveItemImmediate(item.GetBoardPosition());
            return Outcome::ItemRemoved;
        }
        BubbleEffect& bubble = *effect;
        item.AddEffect(std::move(effect));
        bubble.RestoreBubbleAfterLoad(item);
        lumi::Log::Info(lumi::Format("Restored bubble effect: Bubbled={0}, Remaining={1:F1}s", bubble.isBubbled,
                                     bubble.GetRemainingBubbleTime()));
        return Outcome::Kept;
    }
};

}  // namespace

void BubbleFeature::Register() {
    DataAssetKinds::Register<BubbleEffectConfig>("BubbleEffectConfig");
    DataAssetKinds::Register<BubbleSystemSettings>("BubbleSystemSettings");
    EffectStateRecords::Add<BubbleRecord>();
}
