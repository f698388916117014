/*
 * Makes the audio component known to the type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"

namespace zyla {

void RegisterAudioTypes() { Types::Register<AudioSource>(); }

}  // namespace zyla
