#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/storage/save/GameSaveData.h"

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
    // A state holds counts and Unix times, so a number beyond GameSaveData::kLatestTime either
    // way reads as that bound: no saved time overflows the time-away arithmetic.
    template <class State>
    bool ReadState(State& state) const {
        std::string error;
        lumi::JsonValue json;
        if (lumi::Json::Parse(serializedData, json, error) && lumi::Json::FromValue(WithinTimes(json), state, error))
            return true;
        lumi::Log::Warning("Unreadable state of effect " + effectType + " - " + effectName + ": " + error);
        return false;
    }

private:
    static lumi::JsonValue WithinTimes(lumi::JsonValue json) {
        for (lumi::JsonValue& member : json) {
            if (member.is_number_integer())
                member = std::clamp(lumi::json_detail::NumberWithin<int64_t>(member), -GameSaveData::kLatestTime,
                                    GameSaveData::kLatestTime);
        }
        return json;
    }
};

LUMI_JSON_RECORD(EffectSaveData, effectType, effectName, isActive, serializedData)
