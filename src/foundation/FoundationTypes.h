// Lets content name the foundation's components, data assets and state behaviours.
#pragma once

namespace zyla {

void RegisterFoundationTypes();

}  // namespace zyla
