/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with the object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zyla {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "zyla-test-XXXXXX") {
  // The call writes the unique name over the X's in path itself.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
}

TempFolder::~TempFolder() {
  std::error_code lIgnored;
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path, lIgnored);
}

void TempFolder::Write(const std::string& aName, const std::string& aBytes) const {
  const fs::path lFile = *this / aName;
  fs::create_directories(lFile.parent_path());
  std::ofstream(lFile, std::ios::binary) << aBytes;
}

}  // namespace zyla
