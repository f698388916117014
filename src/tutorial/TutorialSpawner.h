// Decides when a tutorial is due, saves that it was seen, and owns the overlay that plays it. It looks on every change
// of scene, whenever the story comes to rest and whenever a level is loaded. The end of one tutorial may start the
// next.
#pragma once

#include <string>

#include "fashion/closet/AvatarCreationSceneController.h"
#include "foundation/Singleton.h"
#include "match3/level/LevelHooks.h"
#include "story/flow/StoryController.h"
#include "tutorial/TutorialScript.h"

namespace zyla {

class Template;
class TutorialController;

class TutorialSpawner : public Singleton<TutorialSpawner>,
                        public ILevelTutorial,
                        public IStoryTutorial,
                        public IClosetTutorial {
 public:
  static void Describe(Type<TutorialSpawner> aType);

  // Starts at most one tutorial of the closet or the home screen.
  void CheckForTutorial() override;
  // A teaching level is taught every time it is loaded.
  bool CheckForMatch3Tutorial(const std::string& aLevelName, const Ref<Match3Controller>& aController) override;
  // A tutorial of the home screen is no longer due once the player's progress has gone past what it explains, or its
  // first goal is done; any other stays due while it runs.
  bool IsStillDue(TutorialID aId) const;
  bool IsTutorialSpawnedAndActive() const override { return isTutorialSpawnedAndActive; }
  bool IsTutorialActive() const override { return isTutorialSpawnedAndActive; }

 private:
  void OnCreate() override;
  void OnSceneChanged(const std::string& aFrom, const std::string& aTo);
  void AttemptStartTutorial(TutorialID aId);
  void ReportTutorialCompleted(TutorialID aId);
  void AbandonTutorial();
  void DestroyOverlay();

  Asset<TutorialScript> script;
  Asset<Template> overlayTemplate;
  float timerDelayedTutorialDestroyThreshold = 2;

  Ref<TutorialController> spawnedTutorialController;
  RoutineHandle delayedDestroy;
  bool isTutorialSpawnedAndActive = false;
  bool isMatch3TypeTutorialActive = false;
};

}  // namespace zyla
