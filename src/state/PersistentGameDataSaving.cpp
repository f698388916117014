// Writing the model to the disk and the cloud, and choosing between the two copies at start-up.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/Type.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/save/FileUtilites.h"
#include "state/save/Keepsakes.h"

namespace zyla {
namespace {

using FileUtilites::TextRead;

constexpr float kWriteRetrySeconds = 1;
constexpr float kCloudRetrySeconds = 30;

const std::string& DataFolder() { return Environment::Current().dataFolder; }
std::string SavePath() { return DataFolder() + "/" + PersistentGameData::FILE_NAME; }
std::string BackupPath() { return FileUtilites::GetBackupPath(SavePath()); }

// Moves whatever is at aPath to a keepsake of its own. False, with an error, when it stays.
bool SetAside(const std::string& aPath, std::string_view aWhy) {
  const std::string lKeepsake = Keepsakes::NextPath(SavePath());
  if (!Files().Move(aPath, lKeepsake)) {
    Log::Error("[Persistent Game Data] - Unable to move \"{}\" aside: {}", aPath, Files().LastError());
    return false;
  }
  Log::Warning("[Persistent Game Data] - {} It is kept as \"{}\".", aWhy, lKeepsake);
  Keepsakes::ForgetOldest(SavePath());
  return true;
}

bool MoveDamagedFilesAside() {
  bool lMoved = true;
  for (const std::string& lPath : {SavePath(), BackupPath()}) {
    if (Files().Look(lPath) == FileSystem::Entry::None) continue;
    lMoved = SetAside(lPath, "The save could not be read.") && lMoved;
  }
  return lMoved;
}

// A folder, a pipe or a broken link where the save or its temporary copy belongs would stop every read or write.
bool SetAsideWhatIsNotAFile() {
  bool lClear = true;
  for (const std::string& lPath : {SavePath(), BackupPath()}) {
    if (Files().Look(lPath) != FileSystem::Entry::Other) continue;
    lClear = SetAside(lPath, fmt::format("\"{}\" is not a file.", lPath)) && lClear;
  }
  return lClear;
}

std::optional<Json> ParseSave(std::string_view aText) {
  std::optional<Json> lJson = Json::Parse(aText);
  return lJson && lJson->IsObject() ? std::move(lJson) : std::nullopt;
}

// One copy of the save, as far as it could be read. Keys that the text lacks, or has in a form that can't be used,
// keep the live values; a whole copy has every key, each of them usable.
struct Copy {
  std::optional<SaveFile> file;
  std::vector<std::string> problems;
  bool whole = false;

  DateTime Written() const { return file ? ReadStoredDate(file->saveTime) : DateTime(); }
};

Copy JudgeCopy(std::string_view aText, PersistentGameData& aGame) {
  Copy lCopy;
  const std::optional<Json> lJson = ParseSave(aText);
  if (!lJson || lJson->Members().empty()) return lCopy;
  lCopy.file = aGame.Snapshot();
  lCopy.problems = lCopy.file->Overwrite(*lJson, aGame);
  const auto& lKeys = TypeOf<SaveFile>().fields;
  const bool lHasEveryKey = std::ranges::all_of(lKeys, [&](const FieldInfo& aKey) { return lJson->Has(aKey.name); });
  lCopy.whole = lCopy.problems.empty() && lHasEveryKey && DateTime::Parse(lCopy.file->saveTime).has_value();
  return lCopy;
}

// Says what could not be used, and keeps the text as it was for recovery by hand.
std::optional<SaveFile> Accept(Copy aCopy, std::string_view aText) {
  for (const std::string& lProblem : aCopy.problems)
    Log::Warning("[Persistent Game Data] - Skipping part of the save: {}", lProblem);
  if (!aCopy.problems.empty() && FileUtilites::WriteAllTextAtomic(aText, Keepsakes::NextPath(SavePath()))) {
    Keepsakes::ForgetOldest(SavePath());
  }
  return std::move(aCopy.file);
}

std::optional<SaveFile> ReadCopy(std::string_view aText, PersistentGameData& aGame) {
  return Accept(JudgeCopy(aText, aGame), aText);
}

}  // namespace

SaveFile PersistentGameData::Snapshot() {
  SaveFile lFile;
  lFile.Write(*this);
  return lFile;
}

void PersistentGameData::SetFileWriteLocked(bool aLocked) {
  if (std::exchange(isFileWriteLocked, aLocked) != aLocked) OnWriteLockChanged.Raise(aLocked);
}

void PersistentGameData::ReleaseWriteLock(bool aShouldSaveImmediately, Callback<> aSaveImmediateCompleteAction) {
  SetFileWriteLocked(false);
  if (!aShouldSaveImmediately) return;
  const auto lOnSuccess = [aSaveImmediateCompleteAction] {
    Log::Info("Save Success!");
    aSaveImmediateCompleteAction();
  };
  const auto lOnError = [aSaveImmediateCompleteAction](const std::string& aWhy) {
    Log::Error("Save Error: {}", aWhy);
    aSaveImmediateCompleteAction();
  };
  SaveImmediate({this, lOnSuccess}, {this, lOnError});
}

void PersistentGameData::OnEndOfFrame() {
  if (isDirty && !isFileWriteLocked && writeRetryDelay <= 0) Save();
}

void PersistentGameData::RequireLocalRead() const {
  if (readLocalFile) return;
  throw Error("Attempted to save before any data has been read. Avoid saving before local file is loaded.");
}

void PersistentGameData::Save() {
  isDirty = false;
  RequireLocalRead();
  if (localFileUnreadable) return;
  Log::Info("[Persistent Game Data] - Saving...");
  const std::string lJson = Snapshot().ToText();
  WriteLocalFile(lJson);
  TryCloudSave(lJson);
}

void PersistentGameData::SaveImmediate(Callback<> aOnSuccess, Callback<const std::string&> aOnError) {
  RequireLocalRead();
  if (localFileUnreadable) {
    isDirty = false;
    return aOnError("The save on this device can't be read, so nothing is saved over it.");
  }
  Log::Info("[Persistent Game Data] - Saving Immediately...");
  const std::string lJson = Snapshot().ToText();
  if (WriteLocalFile(lJson)) return PushImmediately(lJson, std::move(aOnSuccess), std::move(aOnError));
  const std::string lWhy = Files().LastError();
  PushImmediately(lJson, {}, {});
  aOnError(lWhy);
}

bool PersistentGameData::WriteLocalFile(const std::string& aJson) {
  if (hasDamagedFile) hasDamagedFile = !MoveDamagedFilesAside();
  const bool lWritten =
      !hasDamagedFile && SetAsideWhatIsNotAFile() && FileUtilites::WriteAllTextSafe(aJson, DataFolder(), FILE_NAME);
  isDirty = !lWritten;
  writeRetryDelay = lWritten ? 0 : kWriteRetrySeconds;
  SetSaveTrouble(lWritten ? SaveTrouble::None : SaveTrouble::CantWrite);
  return lWritten;
}

void PersistentGameData::SetSaveTrouble(SaveTrouble aTrouble) {
  if (std::exchange(saveTrouble, aTrouble) == aTrouble) return;
  if (aTrouble == SaveTrouble::CantWrite) Log::Warning("[Persistent Game Data] - Progress can't be saved right now.");
  if (aTrouble == SaveTrouble::None) Log::Info("[Persistent Game Data] - Progress is saved again.");
  OnSaveTroubleChanged.Raise(aTrouble);
}

void PersistentGameData::TryCloudSave(const std::string& aJson) {
  if (cloudSaveCooldown > 0) {
    // While the cloud is behind, its next try takes the newest save.
    if (!unpushedCloudText.empty()) unpushedCloudText = aJson;
    return Log::Warning("[Persistent Game Data] - Cloud Save cooldown in progress. Skipping Cloud Save.");
  }
  if (mergedAccounts) return;
  Log::Info("[Persistent Game Data] - Saving to the cloud...");
  PushCloudCopy(aJson, {}, {});
}

void PersistentGameData::PushImmediately(const std::string& aJson, Callback<> aOnSuccess,
                                         Callback<const std::string&> aOnError) {
  if (mergedAccounts || !PlayFabManager::IsLoggedIn()) return aOnSuccess();
  Log::Info("[Persistent Game Data] - Saving to the cloud immediately...");
  PushCloudCopy(aJson, std::move(aOnSuccess), std::move(aOnError));
}

// A push that fails opens no connection popup: the game plays on from the file, and the push is tried again now and
// then until one gets through.
void PersistentGameData::PushCloudCopy(const std::string& aJson, Callback<> aOnSuccess,
                                       Callback<const std::string&> aOnError) {
  cloudSaveCooldown = CLOUD_SAVE_COOLDOWN_INTERVAL;
  if (!PlayFabManager::IsLoggedIn()) return;
  const int lPush = ++cloudPushesSent;
  const auto lLanded = [this, lPush, aOnSuccess] {
    if (lPush == cloudPushesSent && !std::exchange(unpushedCloudText, {}).empty()) {
      Log::Info("[Persistent Game Data] - The cloud save is up to date again.");
    }
    aOnSuccess();
  };
  const auto lFailed = [this, lPush, aJson, aOnError](const PlayFabError& aError) {
    // A later push, still on its way, speaks for the cloud copy.
    if (lPush == cloudPushesSent) {
      if (unpushedCloudText.empty()) {
        Log::Warning("[Persistent Game Data] - The cloud save failed. Playing on, and trying again every {} seconds.",
                     kCloudRetrySeconds);
      }
      unpushedCloudText = aJson;
      cloudRetryDelay = kCloudRetrySeconds;
    }
    aOnError(aError.errorMessage);
  };
  PlayFabManager::SetUserDataQuietly(PlayFabManager::SAVE_KEY, aJson, {this, lLanded}, {this, lFailed});
}

void PersistentGameData::RetryCloudSave() {
  if (unpushedCloudText.empty() || mergedAccounts) return;
  cloudRetryDelay = std::max(cloudRetryDelay - Time::RealDelta(), 0.0F);
  if (cloudRetryDelay > 0) return;
  cloudRetryDelay = kCloudRetrySeconds;
  Log::Info("[Persistent Game Data] - Trying the cloud save again...");
  PushCloudCopy(unpushedCloudText, {}, {});
}

void PersistentGameData::SetLocalSave() {
  Log::Info("Persistent Game Data] - Local save file location: {}", SavePath());
  readLocalFile = true;
  localFile.reset();
  localFileUnreadable = false;
  SetAsideWhatIsNotAFile();
  const FileUtilites::SafeRead lRead = FileUtilites::ReadAllTextSafe(DataFolder(), FILE_NAME);
  if (lRead.file.state == TextRead::State::Unreadable) {
    // Nothing is wrong with what it holds, as far as anyone knows: it stays as it is, and nothing is saved over it.
    Log::Error("[Persistent Game Data] - The save is there but can't be read; nothing will be saved over it.");
    localFileUnreadable = true;
    SetSaveTrouble(SaveTrouble::CantRead);
    return;
  }
  if (saveTrouble == SaveTrouble::CantRead) SetSaveTrouble(SaveTrouble::None);
  localFile = ReadLocalCopies(lRead);
  hasDamagedFile = !localFile && !MoveDamagedFilesAside();
  if (localFile) return;
  Log::Info("[Persistent Game Data] - Unable to set local save.");
  // A new game has been paid for nothing yet, and its player wears the defaults until they choose otherwise: so the
  // first save already has them, and what is chosen before the first Done is kept.
  lives.CatchUp(0);
  DressInDefaults();
}

// A temporary copy is left by a save that was cut short between its two steps. It is taken only when it is a whole
// save at least as new as the file; otherwise it is kept aside and the file is read.
std::optional<SaveFile> PersistentGameData::ReadLocalCopies(const FileUtilites::SafeRead& aRead) {
  const TextRead& lFile = aRead.file;
  const TextRead& lBackup = aRead.backup;
  Copy lFileCopy;
  if (lFile.state == TextRead::State::Read) lFileCopy = JudgeCopy(lFile.text, *this);
  if (lBackup.state == TextRead::State::Read) {
    Copy lBackupCopy = JudgeCopy(lBackup.text, *this);
    // With no usable file, whatever the copy holds is better than a new game.
    const bool lTaken = lBackupCopy.whole ? !lFileCopy.file || lBackupCopy.Written() >= lFileCopy.Written()
                                          : !lFileCopy.file && lBackupCopy.file;
    if (lTaken) {
      if (lFileCopy.file && !lFileCopy.whole) SetAside(SavePath(), "The save was replaced by a newer copy.");
      if (!Files().Move(BackupPath(), SavePath())) {
        Log::Error("[Persistent Game Data] - Unable to restore the newer copy: {}", Files().LastError());
      }
      return Accept(std::move(lBackupCopy), lBackup.text);
    }
    SetAside(
        BackupPath(),
        fmt::format("Ignoring incomplete BACKUP file: \"{}\" is not a whole save as new as the file.", BackupPath()));
  }
  if (lFile.state != TextRead::State::Read) return std::nullopt;
  return Accept(std::move(lFileCopy), lFile.text);
}

void PersistentGameData::SetCloudSave() {
  const std::string* lText = PlayFabManager::CurrentUser().cachedUserData.Find(PlayFabManager::SAVE_KEY);
  cloudFile = lText ? ReadCopy(*lText, *this) : std::nullopt;
  mergedAccounts = false;
  if (!cloudFile) return Log::Info("[Persistent Game Data] - Cloud save not found.");
  Log::Info("[Persistent Game Data] - Setting cloud save...");
  if (!localFile) {
    Log::Info("[Persistent Game Data] - No local file found. Reading cloud save.");
  } else if (!CompareCopies()) {
    return;
  }
  Log::Info("[Persistent Game Data] - Loading cloud save.");
  LoadCloudSave();
}

bool PersistentGameData::CompareCopies() {
  Log::Info("[Persistent Game Data] - Local file found.");
  if (localFile->deviceId != cloudFile->deviceId || localFile->playerId != cloudFile->playerId) {
    Log::Info("[Persistent Game Data] - Device IDs inside the local and cloud save files do not match.");
    SetMergedAccounts(true);
    return false;
  }
  const DateTime lCloudTime = ReadStoredDate(cloudFile->saveTime);
  const DateTime lLocalTime = ReadStoredDate(localFile->saveTime);
  Log::Info("[Persistent Game Data] - Cloud Save Time - {}", lCloudTime.ToString());
  Log::Info("[Persistent Game Data] - Local Save Time - {}", lLocalTime.ToString());
  // A stamp from later than now was made by a clock that ran ahead, and says nothing of which copy is newer.
  if (lCloudTime > PlayFabManager::ServerTime()) {
    Log::Warning("[Persistent Game Data] - The cloud save is from later than now. The player chooses which to keep.");
    SetMergedAccounts(true);
    return false;
  }
  return lCloudTime > lLocalTime;
}

void PersistentGameData::LoadLocalSave() {
  if (localFile) localFile->Read(*this);
}

void PersistentGameData::LoadCloudSave() {
  if (cloudFile) cloudFile->Read(*this);
}

void PersistentGameData::SetMergedAccounts(bool aMerged) {
  mergedAccounts = aMerged;
  if (!aMerged) return;
  // Nothing goes to the cloud until the player has chosen, and then the choice does.
  unpushedCloudText.clear();
  OnAccountMerged.Raise();
}

}  // namespace zyla
