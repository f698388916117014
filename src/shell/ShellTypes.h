#pragma once

namespace zyla {

void RegisterShellTypes();

}  // namespace zyla
