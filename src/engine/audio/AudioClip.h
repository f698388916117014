// A sound under sound/. Its length is known at once; its samples are decoded when a sound card first needs them.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace zyla {

class AudioClip : public AssetBase {
 public:
  static constexpr const char* kFolder = "sound";
  static std::shared_ptr<AssetBase> LoadFrom(const AssetSource& aSource);

  // Without a source it is silence of that length.
  explicit AudioClip(float aSeconds, AssetSource aSource = {}) : seconds(aSeconds), source(std::move(aSource)) {}

  // In seconds.
  float Length() const { return seconds; }

 private:
  friend class Voice;
  struct Samples;

  float seconds;
  AssetSource source;
  std::shared_ptr<Samples> samples;
};

}  // namespace zyla
