#pragma once

#include <cstdint>
#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/data/Json.h"
#include "engine/data/ReadLimits.h"

// The whole save file: one member per save section (SaveSections, in their order: the board with
// its items' effects, the inventory, the prize stack, the player's progress, ...), then the
// version and the time stamp.
struct GameSaveData {
    static constexpr const char* kSaveVersion = "1.0";
    // Unix times read from a save file are brought within 0 and this (2100-01-01), so that
    // no time from a file overflows the time-away arithmetic.
    static constexpr int64_t kLatestTime = lumi::ReadLimits::kLatestTime;

    // The sections by key, in file order; a section the file lacks (or holds as null) is absent.
    lumi::JsonValue sections = lumi::JsonValue::object();
    std::string saveVersion = kSaveVersion;  // written, not compared on load
    // The local clock when the record was made, in LocalDateTime's 64-bit form (bit 63 marks a
    // local time, the low bits hold UTC ticks), so it is negative. Only diagnostics read it.
    int64_t saveTimestamp = 0;

    // A new record stamped with the local clock now.
    static GameSaveData Create();

    // A section's record; a new one when the file lacks the section.
    template <class Section>
    typename Section::Record Get() const {
        typename Section::Record record;
        auto found = sections.find(Section::kKey);
        if (found != sections.end())
            found->get_to(record);
        return record;
    }
    template <class Section>
    void Set(const typename Section::Record& record) {
        sections[Section::kKey] = record;
    }

    // saveTimestamp as a local time in the current time zone.
    lumi::LocalDateTime SaveTime() const { return lumi::LocalDateTime::FromBinary(saveTimestamp); }

    bool operator==(const GameSaveData&) const = default;
};

// Written as the sections' members, then "saveVersion" and "saveTimestamp". Read back: the
// members of the registered sections, each read as its record (so a section that does not hold
// one fails the whole read, naming the member), and the two of the envelope; missing or null
// members keep their defaults, unknown ones are ignored.
void to_json(lumi::JsonValue& json, const GameSaveData& record);
void from_json(const lumi::JsonValue& json, GameSaveData& record);
