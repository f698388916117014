// An empty folder that is removed, with all that is in it, when the test ends.
#pragma once

#include <string>

namespace zyla {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }
  std::string operator/(const std::string& aName) const { return path + "/" + aName; }

  // Makes the folders on the way.
  void Write(const std::string& aName, const std::string& aBytes) const;

 private:
  std::string path;
};

}  // namespace zyla
