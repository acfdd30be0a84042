#pragma once

// The first board a new player gets: its layout's data-asset kind.
struct FirstBoardFeature {
    static void Register();
};
