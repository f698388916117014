// The sounds of one scene, by key. A key has one or more clips, each with its volume, and a position among them.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/collections/SerializableDictionary.h"

namespace zyla {

template <class T>
class Type;

// No clip, and no volume, for a key that the database lacks.
struct Sound {
  Asset<AudioClip> clip;
  float volume = 0;
};

class AudioDatabase : public DataAsset {
 public:
  struct AudioDatabaseEntry {
    static void Describe(Type<AudioDatabaseEntry> aType);
    Sound At(int aIndex) const;

    int index = 0;
    std::vector<Asset<AudioClip>> audioClips;
    std::vector<float> volumes;  // left out, every clip is at full volume
  };
  using StringAudioDatabaseEntryDictionary = SerializableDictionary<std::string, AudioDatabaseEntry>;

  static void Describe(Type<AudioDatabase> aType);
  // For the content check: throws unless the key is empty or some scene's database has it.
  static void RequireKey(const std::string& aKey);

  bool Contains(const std::string& aKey) { return Find(aKey) != nullptr; }
  Sound GetFirstClip(const std::string& aKey);
  // Then moves on; from the last clip back to the first only with aLoop.
  Sound GetClipInSequence(const std::string& aKey, bool aLoop);
  Sound GetSameClipInSequence(const std::string& aKey);
  Sound GetRandomClipInSequence(const std::string& aKey);
  void ResetSequence(const std::string& aKey);

  void Validate() const override;

  StringAudioDatabaseEntryDictionary database;
  Asset<AudioDatabase> shared;  // answers for the keys that this one lacks

 private:
  AudioDatabaseEntry* Find(const std::string& aKey);
};

}  // namespace zyla
