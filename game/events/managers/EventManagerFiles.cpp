/*
 * Moves event definitions and player progress between memory and two JSON files. The config file
 * keeps one list per event class: loading rebuilds rewards and joins the lists into one database,
 * and saving sorts the database back into them. A config that cannot be loaded gives way to the
 * built-in events. Progress is a flat list of records, and saving it is refused until a load has
 * been attempted, so that an empty list cannot replace the player's file.
 */
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/files/EventFileGuard.h"
#include "game/events/files/EventFileRecords.h"
#include "game/events/managers/EventManager.h"

using lumi::DataFolder;
using lumi::Json;
using lumi::JsonValue;
using lumi::Log;

namespace Lumivale::Events {
namespace {

// Used for log lines only; when the folder gives no path, the bare file name is shown.
std::string FullPath(const char* fileName) {
    const auto path = DataFolder::PathOf(fileName);
    return path ? path->string() : fileName;
}

// The definition joins the database unless its schedule cannot be worked out.
template <class Definition>
bool Append(EventDatabase& database, Definition definition) {
    // Checked before the move below, while the id can still be logged. One bad schedule costs only
    // its own event.
    const std::string problem = definition.ScheduleProblem();
    if (!problem.empty()) {
        Log::Error("[EventManager] Event " + definition.eventId + " left out: " + problem);
        return false;
    }
    // Stored under its concrete class, which later decides the controller it gets and the list it
    // is saved in.
    database.events.push_back(std::make_shared<Definition>(std::move(definition)));
    return true;
}

template <class Definition>
void AddTo(std::vector<Definition>& list, const EventDefinition& definition) {
    // The caller tries each list with every definition, and only a matching class takes a copy. A
    // class derived from another listed one would land in both lists.
    if (const auto* typed = dynamic_cast<const Definition*>(&definition))
        list.push_back(*typed);
}

}  // namespace

// ---- Config

void EventManager::LoadEventDatabase() {
    const std::string path = FullPath(kConfigFileName);
    Log::Info("[EventManager] Looking for config at: " + path);
    Log::Info(lumi::Format("[EventManager] File exists: {0}", DataFolder::Exists(kConfigFileName) ? "True" : "False"));
    // The reader function reports bad content by returning false with the error filled in. Both
    // that and a missing file lead to the built-in events below.
    const EventFileRead read =
        ReadEventFile(kConfigFileName, "[EventManager] ❌ Error loading event database: ",
                      [&](const std::string& text, std::string& error) {
                          Log::Info("[EventManager] Loading from: " + path);
                          Log::Info(lumi::Format("[EventManager] JSON content length: {0}", text.size()));
                          return ReadEventDatabase(text, error);
                      });
    if (read == EventFileRead::Missing)
        Log::Warning("[EventManager] Config file not found at " + path + ", creating default");
    if (read != EventFileRead::Loaded)
        CreateDefaultEventConfig();
    // Also runs after a successful load, so a config file without the shop offer gains it.
    MergeNewDefaultEvents();
}

bool EventManager::ReadEventDatabase(const std::string& text, std::string& error) {
    JsonValue json;
    EventDatabaseWrapper wrapper;
    if (!Json::Parse(text, json, error))
        return false;
    // Only written: whatever the list holds cannot spoil the rest of the file.
    if (json.is_object())
        json.erase("weeklyChallenges");
    if (!Json::FromValue(json, wrapper, error))
        return false;
    // Filled on the side and moved into eventDatabase at the end, so a parse failure above leaves
    // the current events untouched.
    EventDatabase database;

    // Asks for the key, where the kinds below ask for entries: an empty dailyRewards list is
    // logged as 0 events and not as missing.
    if (json.contains("dailyRewards")) {
        for (DailyRewardDefinition& daily : wrapper.dailyRewards) {
            // Rewards are rebuilt first, because the log line counts them and Append then moves
            // the definition away.
            daily.ReconstructRewards();
            Log::Info(lumi::Format("[EventManager] Loaded Daily: {0}, Rewards: {1}", daily.eventId,
                                   daily.rewards.size()));
            Append(database, std::move(daily));
        }
        // Counts the entries read from the file, including those that Append left out.
        Log::Info(lumi::Format("[EventManager] Loaded {0} daily reward events", wrapper.dailyRewards.size()));
    } else {
        Log::Warning("[EventManager] No daily rewards found in config");
    }

    if (!wrapper.relationshipGifts.empty()) {
        for (RelationshipGiftDefinition& gift : wrapper.relationshipGifts) {
            // A gift event has a single reward and is left out without it. The log line below
            // relies on this check when it reads giftReward.
            if (!gift.ReconstructReward()) {
                Log::Error("[EventManager] Failed to reconstruct gift reward for: " + gift.eventId);
                continue;
            }
            Log::Info(lumi::Format("[EventManager] Loaded Relationship Gift: {0}, Reward: {1}", gift.eventId,
                                   RewardTypeName(gift.giftReward->type)));
            Append(database, std::move(gift));
        }
        Log::Info(lumi::Format("[EventManager] Loaded {0} relationship gift events",
                               wrapper.relationshipGifts.size()));
    } else {
        Log::Warning("[EventManager] No relationship gifts found in config");
    }

    if (!wrapper.seasonPasses.empty()) {
        for (SeasonPassDefinition& season : wrapper.seasonPasses) {
            season.ReconstructRewards();
            Log::Info(lumi::Format("[EventManager] Loaded Season Pass: {0}, Levels: {1}", season.eventId,
                                   season.totalLevels));
            Append(database, std::move(season));
        }
        Log::Info(lumi::Format("[EventManager] Loaded {0} season pass events", wrapper.seasonPasses.size()));
    } else {
        Log::Warning("[EventManager] No season passes found in config");
    }

    if (!wrapper.wordGuessing.empty()) {
        for (WordGuessingDefinition& words : wrapper.wordGuessing) {
            // Logged before Append, which takes over the word lists with the definition.
            Log::Info(lumi::Format("[EventManager] Loaded Word Guessing: {0}, Words: {1}, Serialized words: {2}",
                                   words.eventId, words.loadedWords.size(), words.wordList.size()));
            Append(database, std::move(words));
        }
        Log::Info(lumi::Format("[EventManager] Loaded {0} word guessing events", wrapper.wordGuessing.size()));
    } else {
        Log::Warning("[EventManager] No word guessing events found in config");
    }

    for (DailyAdRewardDefinition& ad : wrapper.dailyAdRewards)
        Append(database, std::move(ad));
    if (!wrapper.dailyShopOffers.empty()) {
        for (DailyShopOfferDefinition& offer : wrapper.dailyShopOffers)
            Append(database, std::move(offer));
        Log::Info(lumi::Format("[EventManager] Loaded {0} daily shop offer events",
                               wrapper.dailyShopOffers.size()));
    }

    eventDatabase = std::move(database);
    Log::Info(lumi::Format("[EventManager] ✅ Total events loaded: {0}", eventDatabase.events.size()));
    // Reached when the file is readable but no event survived. The defaults are made here and the
    // result is still true, so LoadEventDatabase does not make them a second time.
    if (eventDatabase.events.empty()) {
        Log::Warning("[EventManager] No events loaded, creating default");
        CreateDefaultEventConfig();
    }
    return true;
}

// Groups the events by class, so after a reload they follow the reading order (daily, gifts,
// seasons, words, ads, offers) and not the order they had in memory. Controllers are created in
// that order too.
void EventManager::SaveEventDatabase() {
    EventDatabaseWrapper wrapper;
    for (const std::shared_ptr<EventDefinition>& definition : eventDatabase.events) {
        if (!definition)
            continue;
        // The three kinds with rewards prepare their stored form first. AddTo copies the
        // definition, so anything prepared after it would be missing from the file.
        if (auto* daily = dynamic_cast<DailyRewardDefinition*>(definition.get()))
            daily->PrepareForSerialization();
        if (auto* gift = dynamic_cast<RelationshipGiftDefinition*>(definition.get()))
            gift->PrepareForSerialization();
        if (auto* season = dynamic_cast<SeasonPassDefinition*>(definition.get()))
            season->PrepareForSerialization();
        AddTo(wrapper.dailyRewards, *definition);
        AddTo(wrapper.relationshipGifts, *definition);
        AddTo(wrapper.seasonPasses, *definition);
        AddTo(wrapper.weeklyChallenges, *definition);
        AddTo(wrapper.wordGuessing, *definition);
        AddTo(wrapper.dailyAdRewards, *definition);
        AddTo(wrapper.dailyShopOffers, *definition);
    }
    // A failed write is only logged; the events in memory stay in use.
    if (!DataFolder::WriteText(kConfigFileName, Json::Dump(wrapper, lumi::JsonStyle::Pretty))) {
        Log::Error("[EventManager] Error saving event database: the file could not be written");
        return;
    }
    Log::Info("[EventManager] 💾 Saved event database:");
    Log::Info(lumi::Format("[EventManager]   - Daily Rewards: {0}", wrapper.dailyRewards.size()));
    Log::Info(lumi::Format("[EventManager]   - Relationship Gifts: {0}", wrapper.relationshipGifts.size()));
    Log::Info(lumi::Format("[EventManager]   - Season Passes: {0}", wrapper.seasonPasses.size()));
    Log::Info(lumi::Format("[EventManager]   - Weekly Challenges: {0}", wrapper.weeklyChallenges.size()));
    Log::Info(lumi::Format("[EventManager]   - Word Guessing: {0}", wrapper.wordGuessing.size()));
}

// ---- Progress

void EventManager::LoadPlayerProgress() {
    const EventFileRead read = ReadEventFile(
        kSaveFileName, "[EventManager] Error loading player progress: ", [this](const std::string& text, std::string& error) {
            EventSaveData saved;
            if (!Json::Parse(text, saved, error))
                return false;
            // Cleared only after the text has parsed, so a damaged file does not empty the list
            // halfway.
            playerProgress.clear();
            for (EventProgress& record : saved.savedEvents) {
                // The record is moved from here on, so the id is read from stored and no longer
                // from record.
                auto stored = std::make_shared<EventProgress>(std::move(record));
                auto same = std::find_if(playerProgress.begin(), playerProgress.end(),
                                         [&](const auto& entry) { return entry.first == stored->eventId; });
                // For a repeated id the later record wins but keeps the earlier place: A, B, A
                // becomes the second A followed by B. Each id thus has one record.
                if (same != playerProgress.end())
                    same->second = stored;
                else
                    playerProgress.emplace_back(stored->eventId, stored);
            }
            Log::Info(lumi::Format("[EventManager] Loaded progress for {0} events", playerProgress.size()));
            return true;
        });
    if (read == EventFileRead::Missing)
        Log::Info("[EventManager] No save file found, starting fresh");
    // Set even when there is no file, so that a new player's first save can create it.
    progressLoaded = true;
}

void EventManager::SavePlayerProgress() {
    // A pass or a claim can ask for a save on a manager that has not run Initialize; its empty
    // list must not reach the file.
    if (!progressLoaded) {
        Log::Warning("[EventManager] Progress not loaded yet, nothing saved");
        return;
    }
    // The file is rebuilt in full from playerProgress, so records of events without a controller
    // have to stay in that list to be kept.
    EventSaveData saved;
    for (const auto& [id, record] : playerProgress)
        saved.savedEvents.push_back(*record);
    if (!DataFolder::WriteText(kSaveFileName, Json::Dump(saved, lumi::JsonStyle::Pretty))) {
        Log::Error("[EventManager] Error saving player progress: the file could not be written");
        return;
    }
    Log::Info(lumi::Format("[EventManager] Saved progress for {0} events", playerProgress.size()));
}

}  // namespace Lumivale::Events
