#pragma once

// The order side: its script steps (the order store is loaded by the start-up sequence and the
// order side is built with the main window).
struct OrdersFeature {
    static void Register();
};
