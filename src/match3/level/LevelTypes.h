#pragma once

namespace zyla {

void RegisterLevelTypes();

}  // namespace zyla
