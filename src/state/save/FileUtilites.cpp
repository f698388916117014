/*
 * Saves text by writing a complete copy beside the target and then moving it over the target.
 * Reading looks at both names and reports on each separately, since an interrupted save can leave
 * the copy behind. Failures are logged here and come back as false or as a state.
 */
#include "state/save/FileUtilites.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace zyla::FileUtilites {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The result is false in every case, so a caller can put this after || and return the whole
// expression.
bool Fail(std::string_view aWhat, const std::string& aPath) {
  Log::Error("{}\"{}\"\nFileError: {}", aWhat, aPath, Files().LastError());
  return false;
}

}  // namespace

std::string GetBackupPath(const std::string& aFilePath) { return aFilePath + DEFAULT_BACKUP_EXT; }

bool WriteAllTextAtomic(std::string_view aContent, const std::string& aPath) {
  Log::Info("Write file: \"{}\"", aPath);
  return Files().Write(aPath, std::string(kByteOrderMark).append(aContent)) ||
         Fail("Failed to save file at path: ", aPath);
}

bool WriteAllTextSafe(std::string_view aContent, const std::string& aDirectoryPath, const std::string& aFileName) {
  const std::string lTarget = aDirectoryPath + "/" + aFileName;
  const std::string lBackup = GetBackupPath(lTarget);
  // The copy must be written in full before the move. If writing fails, the function ends here and
  // the target keeps its old text.
  if (!WriteAllTextAtomic(aContent, lBackup)) return false;
  Log::Info("Replace file with backup: \"{}\"", lTarget);
  return Files().Move(lBackup, lTarget) || Fail("Failed to safely wirte file at path: ", lTarget);
}

namespace {

// A failure is reported under aReportedPath.
TextRead ReadText(const std::string& aPath, const std::string& aReportedPath) {
  switch (Files().Look(aPath)) {
    case FileSystem::Entry::None:
      // An empty result has the state Missing, the default.
      return {};
    case FileSystem::Entry::Other:
      return {.state = TextRead::State::NotAFile};
    case FileSystem::Entry::File:
      break;
  }
  std::optional<std::string> lText = Files().Read(aPath);
  // A second look tells a file that has just vanished, which counts as Missing and is not logged,
  // from one that is there but can't be read.
  if (!lText) {
    // Gone between the look and the read.
    if (Files().Look(aPath) == FileSystem::Entry::None) return {};
    Fail("Failed to read file at path: ", aReportedPath);
    return {.state = TextRead::State::Unreadable};
  }
  // The mark is optional on reading: a file without one keeps its text whole.
  if (lText->starts_with(kByteOrderMark)) lText->erase(0, kByteOrderMark.size());
  return {.state = TextRead::State::Read, .text = *std::move(lText)};
}

}  // namespace

SafeRead ReadAllTextSafe(const std::string& aDirectoryPath, const std::string& aFileName) {
  const std::string lTarget = aDirectoryPath + "/" + aFileName;
  // The copy is read even when the file itself was read, so the caller can compare the two.
  // Trouble with either is logged under the target's name.
  SafeRead lRead{.file = ReadText(lTarget, lTarget), .backup = ReadText(GetBackupPath(lTarget), lTarget)};
  if (lRead.backup.state == TextRead::State::Read) Log::Info("Read BACKUP file: \"{}\"\n", GetBackupPath(lTarget));
  if (lRead.file.state == TextRead::State::Read) Log::Info("Read file: \"{}\"", lTarget);
  return lRead;
}

}  // namespace zyla::FileUtilites
