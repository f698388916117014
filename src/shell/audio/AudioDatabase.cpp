/*
 * Looks up a sound by its key and chooses which of its clips to hand out. Each entry keeps its own
 * position, so callers that use the same entry step through one common sequence. In the lookups a
 * key that is not found gives an empty Sound, whereas RequireKey and Validate throw, which lets
 * faulty data show up apart from playback.
 */
#include "shell/audio/AudioDatabase.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"

namespace zyla {
namespace {

// Every database that a scene may cache: those in data/sounds.xml.
struct AllDatabases {
  AllDatabases() {
    for (const std::string& lName : Assets::Base()->Names(DataAsset::kFolder)) {
      if (lName.starts_with("sounds/")) list.push_back(Assets::Load<AudioDatabase>(lName));
    }
  }

  std::vector<Asset<AudioDatabase>> list;
};

}  // namespace

void AudioDatabase::AudioDatabaseEntry::Describe(Type<AudioDatabaseEntry> aType) {
  aType.Field("audioClips", &AudioDatabaseEntry::audioClips).Field("volumes", &AudioDatabaseEntry::volumes);
}

Sound AudioDatabase::AudioDatabaseEntry::At(int aIndex) const {
  // Without volumes a clip plays at 1. Otherwise both lists are read at the same index, which the
  // equal lengths demanded by Validate keep in range.
  return {audioClips.at(aIndex), volumes.empty() ? 1 : volumes.at(aIndex)};
}

void AudioDatabase::Describe(Type<AudioDatabase> aType) {
  aType.Field("database", &AudioDatabase::database).Field("shared", &AudioDatabase::shared);
}

void AudioDatabase::RequireKey(const std::string& aKey) {
  const auto lHasKey = [&](const Asset<AudioDatabase>& aDatabase) { return aDatabase->Contains(aKey); };
  // An empty key passes, and one database that knows the key is enough.
  if (aKey.empty() || std::ranges::any_of(RunState<AllDatabases>().list, lHasKey)) return;
  throw Error(fmt::format("no database in data/sounds.xml has the sound \"{}\"", aKey));
}

void AudioDatabase::Validate() const {
  for (const auto& [lKey, lEntry] : database) {
    if (lEntry.audioClips.empty()) throw Error(fmt::format("the sound \"{}\" has no clip", lKey));
    if (!lEntry.volumes.empty() && lEntry.volumes.size() != lEntry.audioClips.size()) {
      throw Error(fmt::format("the sound \"{}\" needs one volume for each clip", lKey));
    }
  }
}

Sound AudioDatabase::GetFirstClip(const std::string& aKey) {
  const AudioDatabaseEntry* lEntry = Find(aKey);
  return lEntry ? lEntry->At(0) : Sound();
}

Sound AudioDatabase::GetClipInSequence(const std::string& aKey, bool aLoop) {
  AudioDatabaseEntry* lEntry = Find(aKey);
  if (!lEntry) return {};
  // The clip at the old position is returned, though the position has moved on by then. Three
  // clips come as 0, 1, 2; after that aLoop starts again at 0, and without it clip 2 repeats.
  const int lIndex = lEntry->index;
  if (lIndex + 1 < std::ssize(lEntry->audioClips)) {
    ++lEntry->index;
  } else if (aLoop) {
    lEntry->index = 0;
  }
  return lEntry->At(lIndex);
}

Sound AudioDatabase::GetSameClipInSequence(const std::string& aKey) {
  const AudioDatabaseEntry* lEntry = Find(aKey);
  return lEntry ? lEntry->At(lEntry->index) : Sound();
}

Sound AudioDatabase::GetRandomClipInSequence(const std::string& aKey) {
  if (AudioDatabaseEntry* lEntry = Find(aKey)) {
    lEntry->index = Random::Cosmetic().Range(0, static_cast<int>(lEntry->audioClips.size()));
  }
  return GetSameClipInSequence(aKey);
}

void AudioDatabase::ResetSequence(const std::string& aKey) {
  if (AudioDatabaseEntry* lEntry = Find(aKey)) lEntry->index = 0;
}

AudioDatabase::AudioDatabaseEntry* AudioDatabase::Find(const std::string& aKey) {
  AudioDatabaseEntry* lEntry = database.Find(aKey);
  // The database's own entry hides a shared one. The search goes on from one shared database to
  // the next, so that chain must not lead back to itself, or the search for a missing key would
  // never end.
  return lEntry || !shared ? lEntry : shared->Find(aKey);
}

}  // namespace zyla
