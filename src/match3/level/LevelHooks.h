// What a level asks of the features above it. Each may be absent, and the level then does without.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/platform/DateTime.h"

namespace zyla {

class Match3Controller;
class SpriteLookupSO;

// A component anywhere in the world that may take over a level as it starts.
class ILevelTutorial {
 public:
  // A level that was taken over brings its win streak's reward when this is raised.
  static Event<>& OnTutorialChainComplete();

  virtual ~ILevelTutorial() = default;

  // True when a tutorial starts. Placing the bonus boosters is then its job.
  virtual bool CheckForMatch3Tutorial(const std::string& aLevelName, const Ref<Match3Controller>& aController) = 0;
};

// Shows the collectible that the next win brings.
class ICollectiblePreview {
 public:
  virtual ~ICollectiblePreview() = default;

  virtual void Initialize(DateTime aEndDateUtc, const std::string& aItemId, const Asset<SpriteLookupSO>& aIcons) = 0;
  virtual void Uninitialize() = 0;
};

// Fills the preview while the collectible event runs, and clears it otherwise.
void RefreshCollectiblePreview(const Ref<ICollectiblePreview>& aPreview, const Asset<SpriteLookupSO>& aIcons);

// Counts what a win drops into the piggy bank.
class IBankBanner {
 public:
  virtual ~IBankBanner() = default;

  virtual void SetValue(int aValue, Callback<> aOnCountComplete) = 0;
};

// The standings that follow a win. The player leaves them through Match3Controller::GoToStoryScene.
class ILevelLeaderboard {
 public:
  virtual ~ILevelLeaderboard() = default;

  virtual bool IsEventActive() const = 0;
  virtual void Initialize() = 0;
};

}  // namespace zyla
