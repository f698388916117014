// The real disk, with a line in a journal before and after each whole-file write and after each move: what the kill
// test (tools/killtest) compares with what it finds on the disk after a SIGKILL. The journal is appended to without
// being written through, which a killed process does not lose.
#pragma once

#include <string>

#include "engine/platform/FileSystem.h"

namespace zyla {

class JournalFiles : public FileSystem {
 public:
  explicit JournalFiles(std::string aJournal) : journal(std::move(aJournal)) {}

  // Writes a whole file a kilobyte at a time, two milliseconds apart, as a slow disk would, so that a kill lands inside
  // a write more often.
  bool slow = false;

  // "write PATH SHA256" before the bytes go out, "wrote PATH" once they are on the disk.
  bool Write(const std::string& aPath, std::string_view aBytes) override;
  // "moved FROM TO" once it is done.
  bool Move(const std::string& aFrom, const std::string& aTo) override;

  // SIGKILLs the process at the aMoments-th moment from now, the moments being just before and just after each
  // whole-file write and each move. It notes "killed" and the moment first.
  void DieAt(int aMoments) { momentsLeft = aMoments; }

 private:
  void Note(const std::string& aLine);
  void PassMoment(const std::string& aWhen);

  std::string journal;
  int momentsLeft = 0;
};

}  // namespace zyla
