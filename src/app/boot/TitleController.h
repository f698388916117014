// Starts the title music, also on the very first frame, when no scene has yet given the audio manager its sounds.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class AudioDatabase;

class TitleController : public Component {
 public:
  static void Describe(Type<TitleController> aType);

 private:
  void Start() override;

  Asset<AudioDatabase> startupAudioDatabase;
};

}  // namespace zyla
