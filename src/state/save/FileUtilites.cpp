#include "state/save/FileUtilites.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace zyla::FileUtilites {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Fail(std::string_view aWhat, const std::string& aPath) {
  Log::Error("{}\"{}\"\nFileError: {}", aWhat, aPath, Files().LastError());
  return false;
}

std::optional<std::string> ReadText(const std::string& aPath, const std::string& aReportedPath) {
  std::optional<std::string> lText = Files().Read(aPath);
  if (!lText) Fail("Failed to read file at path: ", aReportedPath);
  if (lText && lText->starts_with(kByteOrderMark)) lText->erase(0, kByteOrderMark.size());
  return lText;
}

// The next write starts by emptying the temporary copy, so a good one is put in the file's place now.
std::optional<std::string> RecoverBackup(const std::string& aTarget, const TextCheck& aIsWhole) {
  const std::string lBackup = GetBackupPath(aTarget);
  if (!Files().Exists(lBackup)) return std::nullopt;
  Log::Info("Read BACKUP file: \"{}\"\n", lBackup);
  std::optional<std::string> lText = ReadText(lBackup, aTarget);
  if (!lText || !aIsWhole(*lText)) {
    Log::Warning("Ignoring incomplete BACKUP file: \"{}\"", lBackup);
    return std::nullopt;
  }
  if (!Files().Move(lBackup, aTarget)) Fail("Failed to restore file at path: ", aTarget);
  return lText;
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
  if (!WriteAllTextAtomic(aContent, lBackup)) return false;
  Log::Info("Replace file with backup: \"{}\"", lTarget);
  return Files().Move(lBackup, lTarget) || Fail("Failed to safely wirte file at path: ", lTarget);
}

std::optional<std::string> ReadAllTextSafe(const std::string& aDirectoryPath, const std::string& aFileName,
                                           const TextCheck& aIsWhole) {
  const std::string lTarget = aDirectoryPath + "/" + aFileName;
  if (std::optional<std::string> lRecovered = RecoverBackup(lTarget, aIsWhole)) return lRecovered;
  if (!Files().Exists(lTarget)) return std::nullopt;
  Log::Info("Read file: \"{}\"", lTarget);
  return ReadText(lTarget, lTarget);
}

}  // namespace zyla::FileUtilites
