/*
 * Picks the tutorial to run and drives one shared overlay through it. A scene change, a loaded
 * level or the end of a tutorial can lead to AttemptStartTutorial, which creates the overlay or
 * takes over the one still standing. The overlay reports back to ReportTutorialCompleted, which
 * saves the flag, looks for a follow-up and, if there is none, destroys the overlay after a delay.
 * While isTutorialSpawnedAndActive is set, CheckForTutorial starts nothing;
 * isMatch3TypeTutorialActive marks a level's tutorial, which a scene change ends.
 */
#include "tutorial/TutorialSpawner.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "shell/IHomeScreen.h"
#include "shell/account/SaveSyncController.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "tutorial/TutorialController.h"

namespace zyla {
namespace {

using enum TutorialID;

constexpr const char* kHomeScene = "Location";
constexpr const char* kClosetScene = "AvatarCreation";
constexpr const char* kFirstGoal = "819cad25-ec76-48a7-8eb3-9a3099849c9c";
constexpr const char* kFirstChapter = "3892ae60-623b-411a-be3c-d1975b0b8936";
constexpr int kLivesLevel = 2;
constexpr int kBankLevel = 5;
constexpr int kStoreLevel = 12;

// Null for a tutorial that is not remembered.
bool* CompletionFlag(PersistentGameData& aGame, TutorialID aId) {
  // Every id listed in HomeTriggers needs a case here, because DueAtHome dereferences the result
  // without a null check.
  switch (aId) {
    case AVATAR_CREATION_INTRO:
      return &aGame.hasTutorialCompleted_AvatarCreation;
    case LOCATION_SCENE_INTRO:
      return &aGame.hasTutorialCompleted_LocationMenu;
    case SHOW_EVENTS:
      return &aGame.hasTutorialCompleted_ShowEvents;
    case LOCATION_SHOWLIVES:
      return &aGame.hasTutorialCompleted_ShowLives;
    case LOCATION_SHOWBANK:
      return &aGame.hasTutorialCompleted_ShowBank;
    case LOCATION_SHOWSTORE:
      return &aGame.hasTutorialCompleted_ShowStore;
    case LOCATION_SHOWADS:
      return &aGame.hasTutorialCompleted_ShowAds;
    case LOCATION_SHOW_STREETGOALS:
      return &aGame.hasTutorialCompleted_ShowStreetGoals;
    case LOCATION_POST_PROMPTFIRSTTASK:
      return &aGame.hasTutorialCompleted_LocationForceFirstGoal;
    default:
      return nullptr;
  }
}

// The tutorials of the home screen in the order they are looked for: whether the player's progress calls for each, and
// whether it may begin now.
struct HomeTrigger {
  TutorialID id;
  bool isDue;
  bool mayBegin = true;
};

// The list is built afresh on each call, so it reflects the progress and menus of that moment.
// Order is priority: at level 12 with nothing seen, the bank comes first if the piggy bank is on,
// then lives, then the store, one after another as each completes.
std::vector<HomeTrigger> HomeTriggers(PersistentGameData& aGame) {
  const Ref<IHomeScreen> lHome = IHomeScreen::Find();
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  const auto& lCompleted = aGame.StoryData().CompletedModules();
  const bool lHasNoMenus = lHome && !lHome->GetMenuStack().IsStackActive();
  return {{LOCATION_SCENE_INTRO, true, lHasNoMenus},
          {LOCATION_POST_PROMPTFIRSTTASK, aGame.match3Level == 1 && !lCompleted.Contains(kFirstGoal)},
          {LOCATION_SHOWBANK, aGame.match3Level >= kBankLevel && lTuning && lTuning->UsePiggyBank()},
          {LOCATION_SHOWLIVES, aGame.match3Level >= kLivesLevel},
          {LOCATION_SHOWSTORE, aGame.match3Level >= kStoreLevel && !aGame.isKid},
          {LOCATION_SHOW_STREETGOALS, lCompleted.Contains(kFirstChapter), lHasNoMenus}};
}

// A tutorial that is due but may not begin is passed over, not waited for, so a later one in the
// list can start before it.
TutorialID DueAtHome(PersistentGameData& aGame) {
  for (const HomeTrigger& lTrigger : HomeTriggers(aGame)) {
    if (lTrigger.isDue && lTrigger.mayBegin && !*CompletionFlag(aGame, lTrigger.id)) return lTrigger.id;
  }
  return NONE;
}

// The chooser counts from the moment it is due: the home screen opens it only when no tutorial runs.
bool IsChoosingSave() {
  const Ref<SaveSyncController> lChooser = Scenes::FindOfType<SaveSyncController>();
  return PersistentGameData::Instance()->MergedAccounts() || (lChooser && lChooser->IsOpen());
}

void EnableBackKey(bool aEnabled) {
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->backButtonEnabled = aEnabled;
}

}  // namespace

void TutorialSpawner::Describe(Type<TutorialSpawner> aType) {
  aType.Field("script", &TutorialSpawner::script)
      .Field("overlayTemplate", &TutorialSpawner::overlayTemplate)
      .Field("timerDelayedTutorialDestroyThreshold", &TutorialSpawner::timerDelayedTutorialDestroyThreshold);
}

void TutorialSpawner::OnCreate() {
  Singleton::OnCreate();
  Scenes::OnActiveSceneChanged().Add(this, &TutorialSpawner::OnSceneChanged);
}

// A tutorial that never began is dropped, and falls due again on the next visit.
void TutorialSpawner::OnSceneChanged(const std::string& /*aFrom*/, const std::string& aTo) {
  Log::Info("[Tutorial Spawner] - New Scene Detected");
  const bool lIsWaiting = spawnedTutorialController && spawnedTutorialController->IsWaitingForScreen();
  if (isMatch3TypeTutorialActive || lIsWaiting) AbandonTutorial();
  // The first visit home starts nothing here; the intro needs a later call of CheckForTutorial,
  // once the story has loaded.
  if (aTo == kHomeScene && !PersistentGameData::Instance()->hasTutorialCompleted_LocationMenu) {
    return Log::Info("Delay for story loading");
  }
  CheckForTutorial();
}

void TutorialSpawner::CheckForTutorial() {
  const bool lIsHome = Scenes::IsLoaded(kHomeScene);
  if (lIsHome && IsChoosingSave()) return Log::Info("Tutorial Spawner - Save Sync detected, abort tutorial");
  if (isTutorialSpawnedAndActive) return;
  Log::Info("[Tutorial Spawner] - Checked for tutorial");

  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  // The closet goes first: if both scenes are loaded, the home triggers are not looked at until
  // its intro has been completed.
  if (Scenes::IsLoaded(kClosetScene) && !lGame->hasTutorialCompleted_AvatarCreation) {
    if (!lGame->CheckStartingCash()) lGame->AttemptAllocateStartingCash();
    AttemptStartTutorial(AVATAR_CREATION_INTRO);
  } else if (const TutorialID lDue = lIsHome ? DueAtHome(*lGame) : NONE; lDue != NONE) {
    AttemptStartTutorial(lDue);
  }
}

// Leaves out mayBegin and the completion flag on purpose of the question asked: a menu opened
// midway does not make a running tutorial obsolete. An id without a trigger, such as a level's,
// counts as due.
bool TutorialSpawner::IsStillDue(TutorialID aId) const {
  const auto lTriggers = HomeTriggers(*PersistentGameData::Instance());
  const auto lFound = std::ranges::find(lTriggers, aId, &HomeTrigger::id);
  return lFound == lTriggers.end() || lFound->isDue;
}

bool TutorialSpawner::CheckForMatch3Tutorial(const std::string& aLevelName, const Ref<Match3Controller>& aController) {
  const TutorialData* lTutorial = script->FindForLevel(aLevelName);
  if (!lTutorial) {
    // Only a level's tutorial is dropped here; one of the closet or home screen keeps running.
    if (isMatch3TypeTutorialActive) AbandonTutorial();
    return false;
  }
  AttemptStartTutorial(lTutorial->id);
  // Set after the start, which also guarantees that the overlay exists for the next line. The id
  // comes from the script itself, so the lookup by id finds a row.
  isMatch3TypeTutorialActive = true;
  spawnedTutorialController->SetMatch3ControllerAndGameBoard(aController);
  return true;
}

void TutorialSpawner::AttemptStartTutorial(TutorialID aId) {
  const TutorialData* lTutorial = script->Find(aId);
  if (!lTutorial) return Log::Info("[Tutorial Controller] - Could not find tutorial named: {}", aId);
  // Cancels the removal scheduled by the tutorial before; otherwise the timer would destroy the
  // overlay under the new one.
  delayedDestroy.Stop();
  if (!spawnedTutorialController) {
    spawnedTutorialController = overlayTemplate->Instantiate<TutorialController>();
    // Subscribed only on creation, so a reused overlay reports each completion once.
    spawnedTutorialController->onCompleted.Add(this, &TutorialSpawner::ReportTutorialCompleted);
  }
  isTutorialSpawnedAndActive = true;
  spawnedTutorialController->StartTutorial(*lTutorial);
  EnableBackKey(false);
}

void TutorialSpawner::ReportTutorialCompleted(TutorialID aId) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  if (bool* lFlag = CompletionFlag(lGame, aId)) {
    *lFlag = true;
    lGame.MarkDirty();
  }
  // Both flags must be cleared, and the completion saved, before the next check: it returns early
  // while a tutorial is active, and would pick the same one again if it were still unseen.
  isTutorialSpawnedAndActive = isMatch3TypeTutorialActive = false;
  CheckForTutorial();
  if (!isTutorialSpawnedAndActive) {
    delayedDestroy = After(timerDelayedTutorialDestroyThreshold, {this, &TutorialSpawner::DestroyOverlay});
    EnableBackKey(true);
  }
  OnTutorialChainComplete().Raise();
}

// Saves no completion flag, so a remembered tutorial can fall due again. Needs a live overlay.
void TutorialSpawner::AbandonTutorial() {
  isTutorialSpawnedAndActive = isMatch3TypeTutorialActive = false;
  spawnedTutorialController->Abandon();
  DestroyOverlay();
}

// Clears the reference before destroying the object, so the next start creates a new overlay
// instead of using a dying one.
void TutorialSpawner::DestroyOverlay() { std::exchange(spawnedTutorialController, nullptr)->GetObject().Destroy(); }

}  // namespace zyla
