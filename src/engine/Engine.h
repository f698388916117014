// What nearly every source file of the game needs. Headers include only what they use.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Error.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
