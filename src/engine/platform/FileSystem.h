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
  virtual ~FileSystem() = default;

  virtual bool Exists(const std::string& aPath);
  virtual std::optional<int64_t> Size(const std::string& aPath);
  virtual std::optional<std::string> Read(const std::string& aPath);

  // Creates or truncates the file, and returns once the bytes are on the disk.
  virtual bool Write(const std::string& aPath, std::string_view aBytes);
  // Not written through.
  virtual bool Append(const std::string& aPath, std::string_view aBytes);

  // Atomic, and replaces whatever is at aTo.
  virtual bool Move(const std::string& aFrom, const std::string& aTo);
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
