// What the features ask of the home screen, which stands above them all. There is one in the scene "Location" and none
// in any other. Content can name it in a Ref<IHomeScreen> field.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Callback.h"
#include "state/currency/Currencies.h"

namespace zyla {

class Match3LevelData;
class MenuStack;

class IHomeScreen {
 public:
  // Searches the loaded scenes; empty when there is none.
  static Ref<IHomeScreen> Find();

  virtual ~IHomeScreen() = default;

  virtual MenuStack& GetMenuStack() = 0;
  virtual void RefreshUI() = 0;

  // Stacked menus open only while the story rests. OnStoryIdle also brings up the visit's popups.
  virtual void OnStoryIdle() = 0;
  virtual void OnStoryActive() = 0;
  virtual void OnTutorialActive() = 0;

  virtual void OpenMatch3Menu() = 0;
  virtual void OpenMatch3MenuForStreetGoal(Asset<Match3LevelData> aLevelData) = 0;
  // Starts the level, or offers lives when there are none.
  virtual void GoToMatch3() = 0;

  // Behind the age gate.
  virtual void OpenBankPopup() = 0;

  virtual void WatchAd(Callback<> aAction) = 0;
  // Shows rewards that have been paid.
  virtual void OnWatchAdSuccess(const std::vector<RewardGroup>& aRewards) = 0;
};

}  // namespace zyla
