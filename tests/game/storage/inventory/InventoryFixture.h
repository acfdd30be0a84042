#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/storage/inventory/InventoryButton.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/inventory/InventoryTemplates.h"
#include "tests/game/support/BoardFixture.h"

namespace inventory_test {

// Makes probe effects of one class under its effect name.
template <class Effect>
class ProbeConfig : public EffectConfig {
public:
    explicit ProbeConfig(std::string name) { effectName = std::move(name); }
    std::unique_ptr<ItemEffect> CreateEffectInstance() const override {
        auto effect = std::make_unique<Effect>();
        effect->effectName = effectName;
        return effect;
    }
};

// The board of BoardFixture with the main window's inventory button beside it, the game's own
// item definitions, an effect database that knows the two probe effects ("Probe" and "Ice")
// and an empty inventory.
class InventoryFixture : public board_test::BoardFixture {
protected:
    InventoryFixture() {
        InventorySystem::ResetForTests();
        button = InventoryTemplates::Button(*canvas->Find("MainWindow"));
        view->_inventoryButton = button;
        database.allEffects = {&probeConfig, &iceConfig};
        manager->effectDatabase = &database;
        screw = ItemDatabase::GetItem("screw_1");
        bolt = ItemDatabase::GetItem("screw_2");
    }
    ~InventoryFixture() override { InventorySystem::ResetForTests(); }

    lumi::Vec2 ButtonCentre() const { return button->Rect().WorldRect().Center(); }
    // Drags the item of a cell onto the inventory button and lets its shrink-out finish.
    void DragToInventory(GridPos from) {
        Drag(CellCentre(from), ButtonCentre());
        StepSeconds(0.5f);
    }
    void FillInventory() {
        while (!InventorySystem::IsFull())
            InventorySystem::AddItem(bolt);
    }
    // Fills every cell of the board but one with the item.
    void FillBoardBut(GridPos free) {
        for (int x = 0; x < view->Width(); ++x) {
            for (int y = 0; y < view->Height(); ++y) {
                if (GridPos{x, y} != free)
                    manager->SpawnItem(bolt, {x, y});
            }
        }
        StepSeconds(0.6f);
    }

    InventoryButton* button = nullptr;
    ProbeConfig<board_test::ProbeEffect> probeConfig{"Probe"};
    ProbeConfig<board_test::OtherProbeEffect> iceConfig{"Ice"};
    EffectDatabase database;
    ItemData* screw = nullptr;
    ItemData* bolt = nullptr;
};

}  // namespace inventory_test
