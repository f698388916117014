// The disk. A test hands the Runtime a subclass to make single operations fail. Nothing here throws or logs: a failure
// is the result, with its reason in LastError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyla {

class FileSystem {
 public:
  // What a name in a folder stands for. Other is anything that can't be read as a file: a folder, a pipe, a device, or
  // a link to one of those or to nothing.
  enum class Entry { None, File, Other };

  virtual ~FileSystem() = default;

  virtual bool Exists(const std::string& aPath);
  virtual Entry Look(const std::string& aPath);
  virtual std::optional<int64_t> Size(const std::string& aPath);
  // Only a plain file is opened, so that a pipe or a device in its place can't hold the game up.
  virtual std::optional<std::string> Read(const std::string& aPath);

  // Creates or truncates the file, and returns once the bytes are on the disk. Only a plain file is written.
  virtual bool Write(const std::string& aPath, std::string_view aBytes);
  // Not written through.
  virtual bool Append(const std::string& aPath, std::string_view aBytes);

  // Atomic, and replaces whatever is at aTo. Returns once the new name is on the disk.
  virtual bool Move(const std::string& aFrom, const std::string& aTo);
  // Puts the folder's list of names on the disk, so that a rename in it outlasts a power cut.
  virtual bool SyncFolder(const std::string& aFolder);
  // Succeeds when the file is not there.
  virtual bool Delete(const std::string& aPath);
  virtual bool CreateFolders(const std::string& aPath);

  // The names of the files directly in a folder, sorted.
  virtual std::vector<std::string> List(const std::string& aFolder);

  // Write, then Move: the file holds either all of the old bytes or all of the new.
  bool Replace(const std::string& aPath, std::string_view aBytes);

  const std::string& LastError() const { return lastError; }

 protected:
  std::string lastError;
};

// This run's file system.
FileSystem& Files();

}  // namespace zyla
