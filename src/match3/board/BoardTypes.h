#pragma once

namespace zyla {

void RegisterBoardTypes();

}  // namespace zyla
