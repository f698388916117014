/*
 * Carries out file operations with POSIX descriptors where bytes are read, written or flushed, and
 * with std::filesystem elsewhere. Reads and writes go through OpenFile, then ErrorUnless turns
 * errno into an error code and Check records it with the path in lastError. A success leaves
 * lastError as it was, so it tells something only right after a failure. Replace is built from the
 * virtual Write, Move and Delete, so a subclass that overrides those changes it too.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/platform/Environment.h"

namespace zyla {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it at the end of its scope. A descriptor of -1 means that opening
// failed; the methods then return false and leave errno as the constructor set it.
class OpenFile {
 public:
  // Without waiting: a pipe with nobody at its other end is refused at once. What is not a plain file is closed again.
  OpenFile(const std::string& aPath, int aMode)
      : descriptor(open(aPath.c_str(), aMode | O_CLOEXEC | O_NONBLOCK, 0666)) {
    struct stat lStatus{};
    if (descriptor < 0 || (fstat(descriptor, &lStatus) == 0 && S_ISREG(lStatus.st_mode))) return;
    close(descriptor);
    descriptor = -1;
    // Set after close, which may change errno itself. A folder gives EISDIR, a pipe or a device
    // EINVAL.
    errno = EISDIR;
    if (!S_ISDIR(lStatus.st_mode)) errno = EINVAL;
  }
  // Two copies would close the same descriptor twice.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  // Appends until read returns 0 at the end of the file, so an empty file succeeds. A file of
  // 150,000 bytes arrives as 65,536, 65,536 and 18,928. On failure, what was read before stays in
  // aBytes.
  bool ReadInto(std::string& aBytes) const {
    std::array<char, 1 << 16> lBlock;
    while (descriptor >= 0) {
      const ssize_t lCount = TEMP_FAILURE_RETRY(read(descriptor, lBlock.data(), lBlock.size()));
      if (lCount <= 0) return lCount == 0;
      aBytes.append(lBlock.data(), lCount);
    }
    return false;
  }

  bool Write(std::string_view aBytes) const {
    while (descriptor >= 0 && !aBytes.empty()) {
      const ssize_t lCount = TEMP_FAILURE_RETRY(write(descriptor, aBytes.data(), aBytes.size()));
      if (lCount < 0) return false;
      // One write may take fewer bytes than it was offered, so the loop goes on with the rest.
      aBytes.remove_prefix(lCount);
    }
    return descriptor >= 0;
  }

  bool Flush() const { return descriptor >= 0 && fsync(descriptor) == 0; }

 private:
  int descriptor;
};

// Must run before any other call can change errno. In Read and Append the temporary OpenFile lives
// to the end of the full expression, so its close comes after this.
std::error_code ErrorUnless(bool aSucceeded) { return {aSucceeded ? 0 : errno, std::generic_category()}; }

// Whether all went well. If not, says why in aReason.
bool Check(std::error_code aError, const std::string& aPath, std::string& aReason) {
  if (aError) aReason = aPath + ": " + aError.message();
  return !aError;
}

}  // namespace

bool FileSystem::Exists(const std::string& aPath) {
  std::error_code lIgnored;
  return fs::exists(aPath, lIgnored);
}

FileSystem::Entry FileSystem::Look(const std::string& aPath) {
  std::error_code lError;
  const fs::file_status lOwn = fs::symlink_status(aPath, lError);
  if (lOwn.type() == fs::file_type::not_found) return Entry::None;
  // A name that can't even be looked at is left for the read to report.
  if (lError) return Entry::File;
  // A link to nothing gets past the not_found test above, since the link itself exists. Its target
  // is not a regular file, so it becomes Other.
  const fs::file_status lTarget = fs::is_symlink(lOwn) ? fs::status(aPath, lError) : lOwn;
  return fs::is_regular_file(lTarget) ? Entry::File : Entry::Other;
}

std::optional<int64_t> FileSystem::Size(const std::string& aPath) {
  std::error_code lError;
  const auto lSize = static_cast<int64_t>(fs::file_size(aPath, lError));
  if (!Check(lError, aPath, lastError)) return std::nullopt;
  return lSize;
}

std::optional<std::string> FileSystem::Read(const std::string& aPath) {
  std::string lBytes;
  if (!Check(ErrorUnless(OpenFile(aPath, O_RDONLY).ReadInto(lBytes)), aPath, lastError)) return std::nullopt;
  return lBytes;
}

bool FileSystem::Write(const std::string& aPath, std::string_view aBytes) {
  const OpenFile lFile(aPath, O_WRONLY | O_CREAT | O_TRUNC);
  return Check(ErrorUnless(lFile.Write(aBytes) && lFile.Flush()), aPath, lastError);
}

bool FileSystem::Append(const std::string& aPath, std::string_view aBytes) {
  return Check(ErrorUnless(OpenFile(aPath, O_WRONLY | O_CREAT | O_APPEND).Write(aBytes)), aPath, lastError);
}

bool FileSystem::Move(const std::string& aFrom, const std::string& aTo) {
  std::error_code lError;
  fs::rename(aFrom, aTo, lError);
  // The folder is synced only after the rename, so a false result can also mean that the file has
  // moved but the sync failed.
  return Check(lError, aFrom, lastError) && SyncFolder(fs::path(aTo).parent_path().string());
}

bool FileSystem::SyncFolder(const std::string& aFolder) {
  // A bare name such as "a.json" has an empty parent path, which stands for the working folder.
  const int lFolder = open(aFolder.empty() ? "." : aFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool lSynced = lFolder >= 0 && fsync(lFolder) == 0;
  // Taken before close, which could overwrite the errno of open or fsync.
  const std::error_code lError = ErrorUnless(lSynced);
  if (lFolder >= 0) close(lFolder);
  return Check(lError, aFolder, lastError);
}

bool FileSystem::Delete(const std::string& aPath) {
  std::error_code lError;
  // A missing file makes remove return false without setting lError, so only lError counts.
  fs::remove(aPath, lError);
  return Check(lError, aPath, lastError);
}

bool FileSystem::CreateFolders(const std::string& aPath) {
  std::error_code lError;
  fs::create_directories(aPath, lError);
  return Check(lError, aPath, lastError);
}

std::vector<std::string> FileSystem::List(const std::string& aFolder) {
  std::vector<std::string> lNames;
  std::error_code lError;
  // An error ends the loop, and the names found so far are still returned. Only lastError then
  // tells of it.
  for (fs::directory_iterator i(aFolder, lError); !lError && i != fs::directory_iterator(); i.increment(lError)) {
    if (std::error_code lIgnored; i->is_regular_file(lIgnored)) lNames.push_back(i->path().filename());
  }
  Check(lError, aFolder, lastError);
  std::ranges::sort(lNames);
  return lNames;
}

bool FileSystem::Replace(const std::string& aPath, std::string_view aBytes) {
  // The draft lies in the same folder as the target because a rename can't cross file systems.
  const std::string lDraft = aPath + ".new";
  if (Write(lDraft, aBytes) && Move(lDraft, aPath)) return true;
  // Delete may fail as well, for instance when the draft was never created, and would replace the
  // reason that matters.
  const std::string lReason = lastError;
  Delete(lDraft);
  lastError = lReason;
  return false;
}

FileSystem& Files() {
  static FileSystem sDisk;
  // Looked up on each call, so a file system put into the Environment later is used from the next
  // call on.
  const auto& lHandedIn = Environment::Current().files;
  return lHandedIn ? *lHandedIn : sDisk;
}

}  // namespace zyla
