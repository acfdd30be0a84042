/*
 * Presents one decoration of the room picture from its definition and celebrates it when asked.
 * TriggerEffects plays sound and particles, then tries the dialogue, and its result tells the
 * caller whether a dialogue was opened.
 */
#include "game/decoration/view/DecorationObject2D.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/decoration/core/DecorationDefinition.h"
#include "game/decoration/view/DecorationRoom2D.h"
#include "game/effects/particles/EffectManager.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "game/orders/dialogue/DialogueWindowProps.h"

namespace {
// The accessors return references, so without a definition they need a string that outlives the
// call; a temporary would leave the caller with a dangling reference.
const std::string kNone;
}

const std::string& DecorationObject2D::decorationId() const {
    return definition ? definition->decorationId : kNone;
}

const std::string& DecorationObject2D::decorationName() const {
    return definition ? definition->displayName : kNone;
}

float DecorationObject2D::progressValue() const {
    return definition ? definition->progressValue : 0;
}

const std::string& DecorationObject2D::icon() const {
    return definition ? definition->icon : kNone;
}

void DecorationObject2D::Initialize(DecorationRoom2D& room) {
    parentRoom = lumi::Ref<DecorationRoom2D>(&room);
}

bool DecorationObject2D::TriggerEffects() {
    // The sound depends on the particle effect's name too: with none set, both are skipped and
    // only the dialogue is tried.
    if (!particleEffect.empty()) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Celebrate);
        EffectManager* effects = EffectManager::Instance();
        if (effects && parentRoom)
            effects->PlayEffect(particleEffect, parentRoom->GetObject(), center);
    }
    // The order matters: TriggerDialogue uses the definition without testing it, so it may only be
    // called after this check.
    return definition && !definition->dialogueFile.empty() && TriggerDialogue();
}

bool DecorationObject2D::TriggerDialogue() {
    const ConversationPtr conversation =
        DialogueCache::GetConversationByID(definition->dialogueFile, decorationId());
    // A conversation without nodes counts as none, so no empty window opens and the caller learns
    // that no dialogue will come.
    if (!conversation || conversation->GetNodeCount() == 0)
        return false;
    lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().Dispatch(
        std::make_shared<DialogueWindowProps>(conversation));
    lumi::Log::Info("Decoration Dialogue: " + decorationName());
    return true;
}
