// Posts in the player's feed. A post's photo is a PNG file in the data folder, named after the moment it was taken.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zyla {

class Texture;
template <class T>
class Type;

class SocialMediaSaveDataBase {
 public:
  static constexpr const char* DIRECTORY_NAME = "SocialMediaPosts";
  static constexpr const char* FILENAME_PREFIX = "SocialMedia_";
  static constexpr const char* FILENAME_EXT = ".png";

  struct SavePaths {
    std::string directory;
    std::string file;
  };

  static void Describe(Type<SocialMediaSaveDataBase> aType);
  static SavePaths GetSavePaths(int64_t aTimeStamp);

  // Null, and a log line, when the file has gone or is damaged.
  std::shared_ptr<Texture> LoadPhotoTexture() const;

  int64_t timeStamp = 0;  // a file time

 protected:
  SocialMediaSaveDataBase() = default;
  // A photo that can't be written is logged, and the post stands without it.
  explicit SocialMediaSaveDataBase(std::string_view aPngBytes);

 private:
  void SavePhoto(std::string_view aPngBytes) const;
};

// A post made for a goal. A street goal's has its id in both fields.
class SocialMediaSaveData : public SocialMediaSaveDataBase {
 public:
  static constexpr int TEX_SIZE = 256;
  static void Describe(Type<SocialMediaSaveData> aType);

  SocialMediaSaveData() = default;
  SocialMediaSaveData(std::string aSocialMediaEventId, std::string aGoalId, std::string_view aPngBytes);

  std::string goalId;
  std::string socialMediaEventId;
};

}  // namespace zyla
