// Makes the components of the tester overlay known to content.
#pragma once

namespace zyla {

void RegisterDevToolsTypes();

}  // namespace zyla
