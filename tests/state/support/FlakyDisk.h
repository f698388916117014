// The real disk, on which a test can make operations fail.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace zyla {

class FlakyDisk : public FileSystem {
 public:
  // Lets that many changes through. Every later one fails, a write after it has put down half of its bytes.
  void FailAfter(int aChanges) { changesLeft = aChanges; }
  void FailEverything() { FailAfter(0); }
  void Mend() { FailAfter(std::numeric_limits<int>::max()); }

  std::optional<std::string> Read(const std::string& aPath) override {
    return aPath == unreadablePath ? std::nullopt : FileSystem::Read(aPath);
  }

  bool Write(const std::string& aPath, std::string_view aBytes) override {
    if (aPath.ends_with(".ovs.bac")) ++saveAttempts;
    if (!unwritableName.empty() && aPath.find(unwritableName) != std::string::npos) {
      lastError = "permission denied";
      return false;
    }
    if (Allows()) return FileSystem::Write(aPath, aBytes);
    FileSystem::Write(aPath, aBytes.substr(0, aBytes.size() / 2));
    return false;
  }

  bool Move(const std::string& aFrom, const std::string& aTo) override {
    if (!Allows()) return false;
    changes.push_back("move " + aFrom + " to " + aTo);
    return FileSystem::Move(aFrom, aTo);
  }
  bool SyncFolder(const std::string& aFolder) override {
    changes.push_back("sync " + aFolder);
    return FileSystem::SyncFolder(aFolder);
  }
  bool Delete(const std::string& aPath) override { return Allows() && FileSystem::Delete(aPath); }
  bool CreateFolders(const std::string& aPath) override { return Allows() && FileSystem::CreateFolders(aPath); }

  std::string unreadablePath;
  std::string unwritableName;  // no file whose path has it in it can be written
  int saveAttempts = 0;
  std::vector<std::string> changes;  // the renames and folder syncs, in order

 private:
  bool Allows() {
    if (changesLeft == 0) {
      lastError = "the disk is full";
      return false;
    }
    --changesLeft;
    return true;
  }

  int changesLeft = std::numeric_limits<int>::max();
};

}  // namespace zyla
