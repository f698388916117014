// Loops a key's music from the end of its first frame, by when the scene's controller has cached its sounds. Music that
// is playing already goes on.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zyla {

class SimpleMusicStarter : public Component {
 public:
  static void Describe(Type<SimpleMusicStarter> aType);
  void Validate() const override;

 private:
  void OnEndOfFrame() override;

  std::string clipTag;
  std::string channelName = "Music";
};

}  // namespace zyla
