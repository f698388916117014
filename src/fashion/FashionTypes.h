#pragma once

namespace zyla {

void RegisterFashionTypes();

}  // namespace zyla
