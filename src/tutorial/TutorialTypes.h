// Lets content name this layer's components and data.
#pragma once

namespace zyla {

void RegisterTutorialTypes();

}  // namespace zyla
