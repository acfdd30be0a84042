#include "game/board/grid/BoardFeature.h"

#include "game/board/grid/BoardSaveSection.h"

void BoardFeature::Register() {
    SaveSections::Add<BoardSaveSection>();
}
