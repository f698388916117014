#include "playtest/JournalFiles.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/platform/Sha256.h"

namespace zyla {

bool JournalFiles::Write(const std::string& aPath, std::string_view aBytes) {
  Note(fmt::format("write {} {}", aPath, Sha256Hex(aBytes)));
  constexpr size_t kPiece = 1024;
  bool lWritten = FileSystem::Write(aPath, slow ? aBytes.substr(0, kPiece) : aBytes);
  for (size_t i = kPiece; slow && lWritten && i < aBytes.size(); i += kPiece) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    lWritten = Append(aPath, aBytes.substr(i, kPiece));
  }
  if (!lWritten) return false;
  Note("wrote " + aPath);
  return true;
}

bool JournalFiles::Move(const std::string& aFrom, const std::string& aTo) {
  if (!FileSystem::Move(aFrom, aTo)) return false;
  Note(fmt::format("moved {} {}", aFrom, aTo));
  return true;
}

void JournalFiles::Note(const std::string& aLine) {
  const std::string lError = lastError;
  FileSystem::Append(journal, aLine + "\n");
  lastError = lError;
}

}  // namespace zyla
