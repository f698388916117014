#pragma once

namespace zyla {

// Lets content name this layer's components and data.
void RegisterStoryTypes();

}  // namespace zyla
