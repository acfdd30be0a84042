#include "game/storage/save/GameSaveData.h"

#include "engine/clock/Clock.h"

GameSaveData GameSaveData::Create() {
    GameSaveData record;
    record.saveTimestamp = lumi::Clock::LocalNow().ToBinary();
    return record;
}
