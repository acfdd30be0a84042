#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/time/TimeManager.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "tests/game/support/BoardFixture.h"
#include "tests/support/TempDataFolder.h"

namespace board_test {

// The board of BoardFixture with the game's templates for special items, a time service, a data
// folder of its own for the deck settings, a wall clock that moves with the frames, and a
// generator whose deck holds three a1 and one b1 and which rests 120 s after three items.
class SpecialItemFixture : public BoardFixture {
protected:
    static constexpr int64_t kStartUtc = 1740826800;  // 2025-03-01 11:00 UTC

    SpecialItemFixture() {
        lumi::Clock::SetFixedUtc(kStartUtc);
        time = scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
        cooldownConfig.effectName = "GeneratorCooldown";
        cooldownConfig.generationsBeforeCooldown = 3;
        generator.SetAssetName("TestGenerator");
        generator.itemId = "generator";
        generator.itemName = "generator";
        generator.icon = "emoji:🧰";
        generator.isGenerator = true;
        generator.cooldownConfig = &cooldownConfig;
        generator.deckEntries = {{&a1, 3}, {&b1, 1}};
        PlayerProgress::SetEnergy(10, false, false);
        lumi::Signals::Get<GameSignals::ShowWindowSignal>().AddListener(
            this, [this](const std::string& id) { windowsShown.push_back(id); });
        lumi::Signals::Get<ShowTooltipSignal>().AddListener(
            this,
            [this](const std::string& text, lumi::Object*, const std::string&) { tooltips.push_back(text); });
    }
    ~SpecialItemFixture() override { lumi::Clock::UseSystem(); }

    // Frames of `frame` seconds for `seconds` in all, with the wall clock moving along.
    void Wait(float seconds, float frame = 0.25f) {
        for (float done = 0; done + frame / 2 < seconds; done += frame) {
            lumi::Clock::Advance(frame);
            scene.Step(frame);
        }
    }

    GeneratorItemController* PlaceGenerator(GridPos cell, GeneratorItemData& data) {
        return dynamic_cast<GeneratorItemController*>(Spawn(data, cell));
    }
    GeneratorItemController* PlaceGenerator(GridPos cell) { return PlaceGenerator(cell, generator); }
    // Items on the board other than the one at `except`.
    int ItemsBesides(GridPos except) const {
        int count = 0;
        for (ItemControllerBase* item : manager->GetAllItems())
            count += item->GetBoardPosition() == except ? 0 : 1;
        return count;
    }
    void FillBoardExcept(std::vector<GridPos> keepFree) {
        for (GridPos cell : manager->GetAllEmptyPositions()) {
            if (std::find(keepFree.begin(), keepFree.end(), cell) == keepFree.end())
                manager->SpawnItem(&a3, cell);
        }
    }

    lumi::test::TempDataFolder dataFolder;
    TimeManager* time = nullptr;
    GeneratorCooldownEffectConfig cooldownConfig;
    GeneratorItemData generator;
    std::vector<std::string> windowsShown;
    std::vector<std::string> tooltips;
};

}  // namespace board_test
