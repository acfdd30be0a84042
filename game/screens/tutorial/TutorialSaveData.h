#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Json.h"

// One stored game state as the progress record writes it.
struct SerializableGameState {
    SerializableGameState() = default;
    SerializableGameState(std::string stateKey, bool stateValue) : key(std::move(stateKey)), value(stateValue) {}

    std::string key;
    bool value = false;
};
LUMI_JSON_RECORD(SerializableGameState, key, value)

// The tutorial's progress, kept as pretty JSON in the setting "TutorialProgress_v2": completed
// steps and dialogues in completion order without repeats, and the stored game states. The map
// is the working form of the states; only the list is written.
struct TutorialSaveData {
    std::vector<std::string> completedSteps;
    std::vector<std::string> completedDialogues;
    std::vector<SerializableGameState> gameStatesList;
    std::string lastActiveSequence;
    std::map<std::string, bool> gameStates;

    void UpdateListFromGameStates() {
        gameStatesList.clear();
        for (const auto& [key, value] : gameStates)
            gameStatesList.emplace_back(key, value);
    }
    // A later pair with the same key wins.
    void UpdateGameStatesFromList() {
        gameStates.clear();
        for (const SerializableGameState& state : gameStatesList)
            gameStates[state.key] = state.value;
    }
};
LUMI_JSON_RECORD(TutorialSaveData, completedSteps, completedDialogues, gameStatesList, lastActiveSequence)
