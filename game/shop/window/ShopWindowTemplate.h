#pragma once

namespace lumi {
class Object;
}

// The shop window ("ShopWindow"), built in code: a header with the title and the close button,
// and a scroll view with the bundle row, the order-item panel and the single list; the loading
// panel with its retry button lies over them.
lumi::Object* BuildShopWindow(lumi::Object& parent);
