#pragma once

namespace zyla {

void RegisterStoreTypes();

}  // namespace zyla
