#pragma once

// Customers: their data-asset kind (assets/Data/Customers).
struct CustomersFeature {
    static void Register();
};
