// The kit's panel animators name two behaviours that belong to the shell. Here they only need to exist.
#pragma once

#include "engine/Engine.h"

namespace zyla::standins {

struct OpeningStateBehaviour : StateBehaviour {};
struct ClosingStateBehaviour : StateBehaviour {};

inline void RegisterPanelBehaviours() { Types::Register<OpeningStateBehaviour, ClosingStateBehaviour>(); }

}  // namespace zyla::standins
