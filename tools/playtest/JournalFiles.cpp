/*
 * Wraps the base class's whole-file writes and moves in journal lines and countdown moments. A
 * failed operation returns before its closing line and moment, so that line stands for success.
 */
#include "playtest/JournalFiles.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/Sha256.h"

namespace zyla {

bool JournalFiles::Write(const std::string& aPath, std::string_view aBytes) {
  PassMoment("before writing " + aPath);
  Note(fmt::format("write {} {}", aPath, Sha256Hex(aBytes)));
  constexpr size_t kPiece = 1024;
  // substr stops at the end of the bytes, so in slow mode 2500 bytes go out as 1024, 1024 and 452.
  bool lWritten = FileSystem::Write(aPath, slow ? aBytes.substr(0, kPiece) : aBytes);
  for (size_t i = kPiece; slow && lWritten && i < aBytes.size(); i += kPiece) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    lWritten = Append(aPath, aBytes.substr(i, kPiece));
  }
  if (!lWritten) return false;
  Note("wrote " + aPath);
  PassMoment("after writing " + aPath);
  return true;
}

bool JournalFiles::Move(const std::string& aFrom, const std::string& aTo) {
  PassMoment(fmt::format("before moving {} to {}", aFrom, aTo));
  if (!FileSystem::Move(aFrom, aTo)) return false;
  Note(fmt::format("moved {} {}", aFrom, aTo));
  PassMoment(fmt::format("after moving {} to {}", aFrom, aTo));
  return true;
}

void JournalFiles::PassMoment(const std::string& aWhen) {
  // DieAt(1) kills at the next moment, as 1 falls to 0; a count of 0 disarms it.
  if (momentsLeft <= 0 || --momentsLeft > 0) return;
  Note("killed " + aWhen);
  std::raise(SIGKILL);
}

void JournalFiles::Note(const std::string& aLine) {
  // The append to the journal must not hide the error of the operation being journalled.
  const std::string lError = lastError;
  FileSystem::Append(journal, aLine + "\n");
  lastError = lError;
}

}  // namespace zyla
