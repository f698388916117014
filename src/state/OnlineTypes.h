#pragma once

namespace zyla {

// The managers and data assets of sign-in, analytics and remote tuning.
void RegisterOnlineTypes();

}  // namespace zyla
