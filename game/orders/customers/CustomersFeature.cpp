/*
 * Makes CustomerData loadable as a data asset under the kind name "CustomerData".
 */
#include "game/orders/customers/CustomersFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/orders/customers/CustomerData.h"

void CustomersFeature::Register() {
    DataAssetKinds::Register<CustomerData>("CustomerData");
}
