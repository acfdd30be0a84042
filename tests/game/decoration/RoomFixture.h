/*
 * Makes room and decoration definitions in code, runs a decoration manager over them and gives
 * access to the save files behind it. Tests call AddRoom for each room and then MakeManager, which
 * passes pointers to definitions the fixture keeps. Restart replaces the manager but leaves the
 * definitions and files alone.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataFolder.h"
#include "engine/ui/DrawnPictures.h"
#include "game/decoration/core/DecorationDefinition.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/manager/DecorationManager.h"
#include "tests/game/support/ServiceTest.h"

// Rooms made in code for the home's tests, and a decoration manager over them.
class RoomFixture : public ServiceTest {
protected:
    // The rooms' drawn pictures would outlive the rooms.
    ~RoomFixture() override { lumi::DrawnPictures::ResetForTests(); }

    // The defaults let a test write {{"sofa"}} for a decoration of level 1 that costs 10 gold. The
    // fields are filled by position, so their order matters to the callers.
    struct DecorationSpec {
        std::string id;
        int unlockLevel = 1;
        int goldCost = 10;
        float progressValue = 100;
        std::string dialogueFile{};
    };

    // The returned reference lets a test adjust the room afterwards, for example its placements.
    RoomDefinition& AddRoom(const std::string& roomId, int unlockLevel,
                            std::vector<DecorationSpec> decorations = {}) {
        RoomDefinition& room = rooms_.emplace_back();
        room.roomId = roomId;
        room.roomName = roomId + "Name";
        room.unlockLevel = unlockLevel;
        // The prefab is optional and must be created before placements can be added to it.
        room.roomPrefab.emplace();
        for (const DecorationSpec& spec : decorations) {
            DecorationDefinition& decoration = decorations_.emplace_back();
            decoration.decorationId = spec.id;
            decoration.displayName = spec.id + "Name";
            decoration.unlockLevel = spec.unlockLevel;
            decoration.goldCost = spec.goldCost;
            decoration.progressValue = spec.progressValue;
            decoration.dialogueFile = spec.dialogueFile;
            decoration.icon = "emoji:🪴";
            room.defaultDecorations.push_back(&decoration);
            // Decorations all get the same place and stand in the order of the specs, so a test
            // that cares about position changes them by index.
            DecorationPlacement placement;
            placement.definition = &decoration;
            placement.place = {0.1f, 0.1f, 0.2f, 0.2f};
            placement.indicatorPosition = {0.2f, 0.2f};
            placement.hasIndicatorPosition = true;
            room.roomPrefab->decorationObjects.push_back(placement);
        }
        return room;
    }

    // A manager over the rooms added so far, on a new object; initialised unless told otherwise.
    DecorationManager* MakeManager(bool initialize = true) {
        std::vector<const RoomDefinition*> definitions;
        for (const RoomDefinition& room : rooms_)
            definitions.push_back(&room);
        manager = scene.CreateObject("DecorationManager")->AddComponent<DecorationManager>(definitions);
        if (initialize)
            manager->Initialize();
        return manager;
    }
    // The manager gone and a new one made over the same files: the game started again.
    DecorationManager* Restart() {
        lumi::Object::Destroy(&manager->GetObject());
        // The step lets the old manager go before the new one is made. Pointers to its records
        // must not be used after this.
        scene.Step(0);
        return MakeManager();
    }

    std::string FileText(const std::string& roomId) const {
        return lumi::DataFolder::ReadText(RoomFiles::FileOf(roomId)).value_or("");
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on.
    void WriteFile(const std::string& relative, const std::string& text) const {
        ASSERT_TRUE(lumi::DataFolder::WriteText(relative, text));
    }

    DecorationManager* manager = nullptr;

private:
    // Growing a deque at its end leaves references to its elements valid, so pointers held by
    // rooms and managers survive further AddRoom calls. A vector could move its elements.
    std::deque<RoomDefinition> rooms_;  // stable addresses
    std::deque<DecorationDefinition> decorations_;
};
