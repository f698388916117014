// Whole text files, written so that a crash leaves either the old text or the new one. Nothing here throws: a failure
// is logged and is the result.
#pragma once

#include <string>
#include <string_view>

namespace zyla::FileUtilites {

inline constexpr const char* DEFAULT_BACKUP_EXT = ".bac";

std::string GetBackupPath(const std::string& aFilePath);

// As UTF-8 with a byte-order mark, and through to the disk.
bool WriteAllTextAtomic(std::string_view aContent, const std::string& aPath);

// Writes a temporary copy, which then takes the file's place.
bool WriteAllTextSafe(std::string_view aContent, const std::string& aDirectoryPath, const std::string& aFileName);

// One file's text, without its byte-order mark. NotAFile is a folder, a pipe or a link to nowhere under that name,
// which is not opened; Unreadable is a file that is there but gave no text (no permission, a failing disk).
struct TextRead {
  enum class State { Missing, Read, NotAFile, Unreadable };

  State state = State::Missing;
  std::string text;
};

// A file and the temporary copy that a write cut short may have left beside it. Which of the two holds the better
// text is for the caller to judge: the copy is newer, but may be torn.
struct SafeRead {
  TextRead file;
  TextRead backup;
};

SafeRead ReadAllTextSafe(const std::string& aDirectoryPath, const std::string& aFileName);

}  // namespace zyla::FileUtilites
