/*
 * Stores each post's photo as a PNG file and keeps only a time stamp in the record. The file's
 * path is worked out again from that stamp for both saving and loading. Creating a record with PNG
 * bytes therefore writes to disk at once.
 */
#include "state/records/SocialMediaSaveData.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"

namespace zyla {

void SocialMediaSaveDataBase::Describe(Type<SocialMediaSaveDataBase> aType) {
  aType.Field("timeStamp", &SocialMediaSaveDataBase::timeStamp);
}

SocialMediaSaveDataBase::SocialMediaSaveDataBase(std::string_view aPngBytes)
    : timeStamp(Device::UtcNow().ToFileTime()) {
  SavePhoto(aPngBytes);
}

SocialMediaSaveDataBase::SavePaths SocialMediaSaveDataBase::GetSavePaths(int64_t aTimeStamp) {
  const std::string lDirectory = Environment::Current().dataFolder + "/" + DIRECTORY_NAME;
  // The full path isn't stored, so the data folder may move between runs. Changing the directory
  // name, prefix or extension would leave earlier photos unfound.
  return {lDirectory, fmt::format("{0}/{1}{2}{3}", lDirectory, FILENAME_PREFIX, aTimeStamp, FILENAME_EXT)};
}

void SocialMediaSaveDataBase::SavePhoto(std::string_view aPngBytes) const {
  const SavePaths lPaths = GetSavePaths(timeStamp);
  // The folder must exist before the write. A failure is only logged and the record lives on
  // without its file, so loading can later return null.
  if (Files().CreateFolders(lPaths.directory) && Files().Write(lPaths.file, aPngBytes)) return;
  Log::Error("Failed to save Social Media Post photo: {}", Files().LastError());
}

std::shared_ptr<Texture> SocialMediaSaveDataBase::LoadPhotoTexture() const {
  const std::string lFile = GetSavePaths(timeStamp).file;
  const std::optional<std::string> lBytes = Files().Read(lFile);
  if (!lBytes) {
    Log::Error("Failed to load Social Media Post photo: {}", Files().LastError());
    return nullptr;
  }
  std::shared_ptr<Texture> lTexture = Texture::FromPng(*lBytes);
  // Null comes back for an unreadable file and for bytes that aren't a usable PNG; only the log
  // tells them apart.
  if (!lTexture) Log::Error("Failed to load PNG texture data for Social Media Post photo. File: {}", lFile);
  return lTexture;
}

void SocialMediaSaveData::Describe(Type<SocialMediaSaveData> aType) {
  // Adds the base's timeStamp, without which a loaded record couldn't find its photo.
  SocialMediaSaveDataBase::Describe(aType);
  aType.Field("goalId", &SocialMediaSaveData::goalId)
      .Field("socialMediaEventId", &SocialMediaSaveData::socialMediaEventId);
}

SocialMediaSaveData::SocialMediaSaveData(std::string aSocialMediaEventId, std::string aGoalId,
                                         std::string_view aPngBytes)
    : SocialMediaSaveDataBase(aPngBytes),
      goalId(std::move(aGoalId)),
      socialMediaEventId(std::move(aSocialMediaEventId)) {}

}  // namespace zyla
