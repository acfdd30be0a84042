#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

// One saved item effect, as the board cells of the save file and the stored inventory items keep
// it. The effect's own state (a bubble's start time, a chest's uses, ...) travels as the compact
// JSON text of its state record; effects without a state record leave the text empty.
struct EffectSaveData {
    std::string effectType;      // the effect's class name, e.g. "BubbleEffect"
    std::string effectName;      // the effect's name, the key of its config, e.g. "Bubble"
    bool isActive = true;        // a record without the flag restores the effect as created
    std::string serializedData;  // compact JSON of the state record, or empty

    bool operator==(const EffectSaveData&) const = default;

    template <class State>
    void StoreState(const State& state) {
        serializedData = lumi::Json::Dump(state);
    }

    // Reads the state record back. Text that does not hold one is logged and leaves `state` alone.
    template <class State>
    bool ReadState(State& state) const {
        std::string error;
        if (lumi::Json::Parse(serializedData, state, error))
            return true;
        lumi::Log::Warning("Unreadable state of effect " + effectType + " - " + effectName + ": " + error);
        return false;
    }
};

LUMI_JSON_RECORD(EffectSaveData, effectType, effectName, isActive, serializedData)
