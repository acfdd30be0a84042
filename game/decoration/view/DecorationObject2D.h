#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class DecorationDefinition;
class DecorationRoom2D;

// One decoration's entry in a room picture: its definition, where its buy card goes and the burst
// played where it stands when it is bought (both in the room picture's own coordinates).
struct DecorationObject2D {
    const DecorationDefinition* definition = nullptr;
    lumi::Vec2 indicatorPosition;
    bool hasIndicatorPosition = false;
    lumi::Vec2 center;           // middle of its place
    std::string particleEffect;  // "" for none
    lumi::Ref<DecorationRoom2D> parentRoom;

    const std::string& decorationId() const;
    const std::string& decorationName() const;
    float progressValue() const;
    const std::string& icon() const;

    void Initialize(DecorationRoom2D& room);
    // The celebration of a purchase: the sound and burst, then the dialogue. True when a dialogue
    // was opened.
    bool TriggerEffects();
    // Opens the decoration's conversation, when its dialogue file has one with the decoration's id.
    bool TriggerDialogue();
};
