#pragma once

// The shop: the package assets and the daily offer pool, the shop manager's scene object, the
// daily offer's event controller and the shop window.
struct ShopFeature {
    static void Register();
};
