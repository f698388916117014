// Sets up the games sign-in when its object starts.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class GooglePlayGamesController : public Component {
 private:
  void Start() override;
};

}  // namespace zyla
