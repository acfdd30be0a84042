/*
 * Runs a step and saves the game once, when the outermost step ends.
 */
#include "game/storage/save/Transaction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/WriteGroup.h"
#include "engine/text/Format.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/storage/save/GameSaveSystem.h"

void Transaction::Run(std::string_view name, const std::function<void()>& step) {
    // Declared first so that it is released last, after SaveGame has joined the held files.
    const lumi::WriteGroup group;
    ++depth_;
    if (step)
        step();
    // Still inside another step: the outermost one saves.
    if (--depth_ > 0)
        return;
    // The game save goes with the files the step wrote.
    if (GameSaveSystem* saves = GameSaveSystem::Instance())
        saves->SaveGame();
    lumi::Log::Info(lumi::Format("[Transaction] {0} saved: coins {1}, gems {2}", std::string(name),
                                 PlayerProgress::Coins(), PlayerProgress::Gems()));
}
