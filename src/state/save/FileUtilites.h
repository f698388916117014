// Whole text files, written so that a crash leaves either the old text or the new one. Nothing here throws: a failure
// is logged and is the result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zyla::FileUtilites {

inline constexpr const char* DEFAULT_BACKUP_EXT = ".bac";

using TextCheck = std::function<bool(std::string_view)>;

std::string GetBackupPath(const std::string& aFilePath);

// As UTF-8 with a byte-order mark, and through to the disk.
bool WriteAllTextAtomic(std::string_view aContent, const std::string& aPath);

// Writes a temporary copy, which then takes the file's place.
bool WriteAllTextSafe(std::string_view aContent, const std::string& aDirectoryPath, const std::string& aFileName);

// A temporary copy left behind is newer than the file, so it wins if aIsWhole accepts it. Else the file is read.
std::optional<std::string> ReadAllTextSafe(const std::string& aDirectoryPath, const std::string& aFileName,
                                           const TextCheck& aIsWhole);

}  // namespace zyla::FileUtilites
