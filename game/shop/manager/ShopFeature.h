#pragma once

// The shop: the package assets, the shop manager's scene object and the shop window.
struct ShopFeature {
    static void Register();
};
