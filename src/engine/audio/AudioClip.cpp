/*
 * Makes a clip from the length noted in the pack's index, passing the source on for decoding
 * later.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Json.h"

namespace zyla {

std::shared_ptr<AssetBase> AudioClip::LoadFrom(const AssetSource& aSource) {
  const double lSeconds = aSource.pack->Info("sounds", aSource.name)["seconds"].AsReal();
  return std::make_shared<AudioClip>(static_cast<float>(lSeconds), aSource);
}

}  // namespace zyla
