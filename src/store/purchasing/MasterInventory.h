// The item catalogue as the store uses it: to price clothes and to hand them out.
#pragma once

#include "engine/base/Callback.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla::MasterInventory {

bool IsLoaded();
// Calls back at once when the bundle is loaded, and else after trying to load it, whichever way that went.
void WhenLoaded(Callback<> aAction);
// Empty while the bundle is not loaded.
ItemCatalogue Read();

// Adds the item to the closet as new. One that is owned already pays its refund value instead, and answers false.
bool GrantOrRefund(const UnlockableContent& aItem);

}  // namespace zyla::MasterInventory
