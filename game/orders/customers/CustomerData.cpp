/*
 * Fills a customer from an asset and hands out its lines by kind. Collection is the one place that
 * maps a DialogueType to its member, and both GetDialogue and HasDialogueType go through it.
 */
#include "game/orders/customers/CustomerData.h"

#include "engine/clock/Random.h"
#include "game/board/assets/AssetReader.h"

std::string CustomerData::DialogueCollection::GetRandomDialogue() const {
    // The empty case must leave first, as no index would be valid. With three lines the pick is 0,
    // 1 or 2.
    if (dialogues.empty())
        return "";
    return dialogues[lumi::Random::Range(0, static_cast<int>(dialogues.size()))];
}

const CustomerData::DialogueCollection* CustomerData::Collection(DialogueType type) const {
    // There is no default case, so compilers that check enum switches can point out a kind added
    // without a collection. A value cast from outside the enum falls through to null, which the
    // callers turn into "" or false.
    switch (type) {
        case DialogueType::Greeting:
            return &greetings;
        case DialogueType::OrderCompleted:
            return &orderCompleted;
        case DialogueType::LostFirstPlace:
            return &lostFirstPlace;
        case DialogueType::WaitingTooLong:
            return &waitingTooLong;
        case DialogueType::Response:
            return &responses;
    }
    return nullptr;
}

std::string CustomerData::GetDialogue(DialogueType type) const {
    const DialogueCollection* lines = Collection(type);
    return lines ? lines->GetRandomDialogue() : "";
}

bool CustomerData::HasDialogueType(DialogueType type) const {
    const DialogueCollection* lines = Collection(type);
    return lines && lines->HasDialogues();
}

namespace {

// Each collection is a nested record with its own members, so one reader serves all five.
void ReadLines(AssetReader& reader, const char* member, CustomerData::DialogueCollection& lines) {
    reader.Record(member, [&lines](AssetReader& collection) {
        collection.Field("dialogues", lines.dialogues);
        collection.Field("priority", lines.priority);
    });
}

}  // namespace

void CustomerData::Read(AssetReader& reader) {
    // These names are the keys used in the asset files; renaming one here means renaming it in the
    // assets too.
    reader.Field("customerId", customerId);
    reader.Field("customerName", customerName);
    reader.Field("customerSprite", customerSprite);
    reader.Field("customerDescription", customerDescription);
    reader.Field("customerColor", customerColor);
    reader.Field("dialogueChance", dialogueChance);
    reader.Field("maxDialoguesPerSession", maxDialoguesPerSession);
    reader.Field("minTimeBetweenDialogues", minTimeBetweenDialogues);
    reader.Field("waitingComplaintThreshold", waitingComplaintThreshold);
    reader.Field("dialogueDuration", dialogueDuration);
    ReadLines(reader, "greetings", greetings);
    ReadLines(reader, "orderCompleted", orderCompleted);
    ReadLines(reader, "lostFirstPlace", lostFirstPlace);
    ReadLines(reader, "waitingTooLong", waitingTooLong);
    ReadLines(reader, "responses", responses);
}
