#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/assets/DataAsset.h"

// The kinds of line a customer says.
enum class DialogueType {
    Greeting = 0,
    OrderCompleted = 1,
    LostFirstPlace = 2,
    WaitingTooLong = 3,
    Response = 4
};

// One customer who places orders (assets/Data/Customers): the id orders name, the name and
// picture on the order card, how often and how long they speak, and five collections of lines.
//   {"asset": "CustomerSara", "kind": "CustomerData", "customerId": "neighbor", "customerName": "سارا",
//    "customerSprite": "emoji:👧", "greetings": {"dialogues": ["سلام!"]}, ...}
class CustomerData : public DataAsset {
public:
    // Lines of one kind, as the player reads them.
    struct DialogueCollection {
        std::vector<std::string> dialogues;
        float priority = 1;  // carried by the asset; picks ignore it

        bool HasDialogues() const { return !dialogues.empty(); }
        // A line picked uniformly with the game's random generator; "" when there is none.
        std::string GetRandomDialogue() const;
    };

    std::string customerId;
    std::string customerName;
    std::string customerSprite;
    std::string customerDescription;
    lumi::Color customerColor = lumi::Color::White();  // the disc behind the picture on the card
    float dialogueChance = 0.4f;
    int maxDialoguesPerSession = 3;
    float minTimeBetweenDialogues = 8;
    float waitingComplaintThreshold = 30;
    float dialogueDuration = 3.5f;
    DialogueCollection greetings;
    DialogueCollection orderCompleted;
    DialogueCollection lostFirstPlace;
    DialogueCollection waitingTooLong;
    DialogueCollection responses;

    bool HasGreetings() const { return greetings.HasDialogues(); }
    bool HasOrderCompleted() const { return orderCompleted.HasDialogues(); }
    bool HasLostFirstPlace() const { return lostFirstPlace.HasDialogues(); }
    bool HasWaitingTooLong() const { return waitingTooLong.HasDialogues(); }
    bool HasResponses() const { return responses.HasDialogues(); }

    // A random line of that kind; "" for a kind without lines.
    std::string GetDialogue(DialogueType type) const;
    bool HasDialogueType(DialogueType type) const;

    void Read(AssetReader& reader) override;

private:
    // The collection of a kind; none for a value outside the five.
    const DialogueCollection* Collection(DialogueType type) const;
};
