/*
 * Hands registration on to the order side's script steps.
 */
#include "game/orders/OrdersFeature.h"

#include "game/orders/OrderScriptSteps.h"

void OrdersFeature::Register() {
    OrderScriptSteps::Register();
}
