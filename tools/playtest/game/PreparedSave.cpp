/*
 * Builds a save by a short run without time, then writes it where the next run will look for it.
 * PrepareSave logs in to empty the cloud copy, asks for the legal text version, settles a fresh
 * game state and lays the caller's changes over it.
 */
#include "playtest/game/PreparedSave.h"

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceOptions.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabLogin.h"
#include "state/save/FileUtilites.h"

namespace zyla {
namespace {

// No time passes in it.
class Preparation : public Driver {
 public:
  using Driver::Driver;

  // Success and failure both end the wait, so a failed login or write does not hold up the
  // preparation. The callbacks refer to locals here, which the loop keeps alive until one of them
  // has run.
  void EmptyCloudCopy() {
    bool lDone = false;
    const auto lFinish = [&] { lDone = true; };
    const auto lEmpty = [&] {
      PlayFabManager::SetUserData(PlayFabManager::SAVE_KEY, "", {this, lFinish}, {this, lFinish});
    };
    PlayFabLoginWithAndroid lLogin;
    lLogin.LoginToPlayFab({this, lEmpty}, {this, lFinish});
    while (!lDone) StepWithoutTime();
  }

  // Whatever the title asks for today, so that no consent is asked again.
  std::string LegalTextVersion() {
    // Without a login no answer is waited for, and the version already held is returned.
    bool lDone = !PlayFabManager::IsLoggedIn();
    PlayFabManager::GetTitleData({this, [&] { lDone = true; }}, {this, [&] { lDone = true; }});
    while (!lDone) StepWithoutTime();
    return PlayFabManager::LegalTextVersion();
  }
};

SaveFile SettledPlayer(PersistentGameData& aGame) {
  aGame.Snapshot().Read(aGame);
  aGame.AttemptAllocateStartingCash();
  SaveFile lSave = aGame.Snapshot();
  lSave.playerName = "Zyla";
  lSave.avatarBodyAttributes = {lSave.avatarSkinType,     lSave.avatarLipsColor,      lSave.avatarEyeColor,
                                lSave.avatarEyebrowsType, lSave.avatarEyeShadowColor, lSave.avatarHairType,
                                lSave.avatarHairColor};
  lSave.userConsented = true;
  lSave.ageGiven = true;
  lSave.isKid = false;
  lSave.dailyResetTime = Device::UtcNow().Date().ToString();
  // A counter at its very start, or its end, would count as run out for a save that is given fewer lives.
  lSave.livesResetTime = aGame.Lives().TimeTillLifeUp() - 1;
  return lSave;
}

Json WithTutorialsDone(const Json& aSave) {
  Json lSave = aSave;
  // Walks the original while setting keys in the copy, so the members being walked do not change.
  // Only tutorial keys that the save already has are set.
  for (const auto& [lKey, lValue] : aSave.Members()) {
    if (lKey.starts_with("saveFile_hasTutorialCompleted_")) lSave.Set(lKey, true);
  }
  return lSave;
}

}  // namespace

void PrepareSave(Environment aEnvironment, const std::string& aChanges, bool aOnDevelopmentTitle) {
  // Checked before anything else, so that bad input leaves the cloud copy and the data folder as
  // they were.
  const std::optional<Json> lChanges = Json::Parse(aChanges);
  if (!lChanges || !lChanges->IsObject()) throw Error("--save takes a JSON object");

  // The environment is moved from here, so the lines below ask Environment::Current() instead.
  Preparation lRun(std::move(aEnvironment));
  ServiceOptions::Current().development = aOnDevelopmentTitle;
  Game::RegisterTypes();
  lRun.EmptyCloudCopy();
  // Needs the login that EmptyCloudCopy made.
  const std::string lLegalTextVersion = lRun.LegalTextVersion();

  Json lSave = WithTutorialsDone(
      ToJson(SettledPlayer(*Assets::Load<Template>("state/GameState")->Instantiate<PersistentGameData>())));
  lSave.Set("agreedLegalTextVersion", lLegalTextVersion);
  // Last, so that the caller wins over every value set above. A key's whole value is replaced, not
  // merged.
  for (const auto& [lKey, lValue] : lChanges->Members()) lSave.Set(lKey, lValue);
  if (!FileUtilites::WriteAllTextSafe(lSave.Dump(), Environment::Current().dataFolder, PersistentGameData::FILE_NAME)) {
    throw Error("The save could not be written: " + Files().LastError());
  }
  Preferences::SetString("lastAppVersion", Environment::Current().appVersion);
  Preferences::Save();
}

Json LiveSave() {
  if (!PersistentGameData::Instance()) throw Error("There is no game state yet");
  return ToJson(PersistentGameData::Instance()->Snapshot());
}

}  // namespace zyla
