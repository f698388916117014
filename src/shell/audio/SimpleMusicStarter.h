// Loops a key's music from the end of its first frame, by when the scene's controller has cached its sounds. Music that
// is playing already goes on. It does its work once; being switched off afterwards stands for its removal.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace zyla {

class SimpleMusicStarter : public Component {
 public:
  static void Describe(Type<SimpleMusicStarter> aType);
  void Validate() const override;

 private:
  void OnEndOfFrame() override;

  bool hasTriggered = false;
  std::string clipTag;
  std::string channelName = "Music";
  Asset<AudioClip> clipToPlay;  // found at run time
  float clipVolume = 0;
};

}  // namespace zyla
