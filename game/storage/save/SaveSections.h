#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/routine/Routine.h"
#include "engine/signal/Signal.h"

class GameSaveSystem;

// When a section is put back, against the others: First (the progress, so that everything after
// it sees the saved balances and level), then the InFileOrder ones in file order, then Last (the
// board, which waits for its view).
enum class RestoreOrder { First, InFileOrder, Last };

// The signals after which a section's state differs from the file: each one marks the game as
// needing a save.
template <class... Signal>
struct SignalList {};

// What a section's Restore is given: the time away, and a way to finish later for a section that
// cannot be put back at once. Until a section is back in place, every save writes the section as
// the file had it, never the live state it is replacing.
class SectionRestore {
public:
    SectionRestore(GameSaveSystem& saves, std::string key, int64_t timePassed)
        : saves_(saves), key_(std::move(key)), timePassed_(timePassed) {}

    // Whole seconds since the file was written; negative when the clock went back. Offline
    // adjustments run only when it is above 0.
    int64_t TimePassed() const { return timePassed_; }

    // The section is put back later: the returned call says it is in place. Without it, the
    // section is in place when its Restore returns.
    std::function<void()> Defer();
    bool IsDeferred() const { return deferred_; }
    // Runs a routine on the save system (it stops with the save system).
    void Run(lumi::Routine routine);

private:
    GameSaveSystem& saves_;
    std::string key_;
    int64_t timePassed_;
    bool deferred_ = false;
};

// One member of the save file, type-erased. A feature describes its section as a class:
//
//   struct InventorySaveSection {
//       using Record = InventorySaveData;               // declared with LUMI_JSON_RECORD
//       static constexpr const char* kKey = "inventoryData";
//       static constexpr RestoreOrder kRestoreOrder = RestoreOrder::InFileOrder;
//       using ChangeSignals = SignalList<GameSignals::InventoryChangedSignal, ...>;
//       static Record Capture();                         // the live state
//       static void Restore(const Record& saved, SectionRestore& restore);
//   };
//
// and adds it with SaveSections::Add<InventorySaveSection>() from its feature's Register.
struct SaveSection {
    std::string key;
    RestoreOrder restoreOrder = RestoreOrder::InFileOrder;
    lumi::JsonValue (*capture)() = nullptr;
    // The record the JSON holds, written as a capture writes it: members it lacks take their
    // defaults (an empty object gives a new player's record), unknown ones are dropped. Throws
    // when the JSON holds no such record (the error names the member that is wrong).
    lumi::JsonValue (*read)(const lumi::JsonValue& saved) = nullptr;
    void (*restore)(const lumi::JsonValue& saved, SectionRestore& restore) = nullptr;
    // Adds (or removes) the owner's listener on every change signal of the section.
    void (*listen)(const lumi::Component* owner, const std::function<void()>& heard) = nullptr;
    void (*stopListening)(const lumi::Component* owner) = nullptr;
};

// The sections of the save file, in the order they were added, which is the order of the
// file: the feature list (game/scene/Features.cpp) adds them. The file holds the sections, then
// "saveVersion" and "saveTimestamp" (GameSaveData).
class SaveSections {
public:
    template <class Section>
    static void Add() {
        Add(SaveSection{
            Section::kKey,
            Section::kRestoreOrder,
            [] { return lumi::JsonValue(Section::Capture()); },
            [](const lumi::JsonValue& saved) {
                return lumi::JsonValue(saved.template get<typename Section::Record>());
            },
            [](const lumi::JsonValue& saved, SectionRestore& restore) {
                Section::Restore(saved.template get<typename Section::Record>(), restore);
            },
            [](const lumi::Component* owner, const std::function<void()>& heard) {
                Listen(owner, heard, typename Section::ChangeSignals{});
            },
            [](const lumi::Component* owner) { StopListening(owner, typename Section::ChangeSignals{}); },
        });
    }
    // Adds a section, or replaces the one of its key in its place.
    static void Add(SaveSection section);
    // Takes a section out again (tests that add one of their own).
    static void Remove(const std::string& key);

    // In file order.
    static const std::vector<SaveSection>& All();
    // In the order they are put back: RestoreOrder, then file order.
    static std::vector<const SaveSection*> InRestoreOrder();

private:
    template <class... Signal>
    static void Listen(const lumi::Component* owner, const std::function<void()>& heard,
                       SignalList<Signal...>) {
        (lumi::Signals::Get<Signal>().AddListener(owner, [heard](const auto&...) { heard(); }), ...);
    }
    template <class... Signal>
    static void StopListening(const lumi::Component* owner, SignalList<Signal...>) {
        (lumi::Signals::Get<Signal>().RemoveListener(owner), ...);
    }
};
