// The buttons of the boosters that the player aims at a cell, which cost no move: slot 0 is Blocked and slot 1 the
// private jet. A slot counts the saved boosters and the bonus uses of this level, which are spent first.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "match3/board/elite/ITutorialControl.h"

namespace zyla {

class BoosterCostSO;
class Image;
class Match3EliteBooster;
class Match3EntityPool;
class Match3Grid;
class Match3Statistics;
class Template;
class Text;

class Match3EliteBoosterController : public Component {
 public:
  static void Describe(Type<Match3EliteBoosterController> aType);

  void Initialize(const Ref<Match3Statistics>& aStats);
  void RefreshEliteBoosterCount();
  void EnableEliteBoosterUI(int aIndex, bool aVisible);

  // Selecting the selected slot lets go of it.
  void SelectEliteBooster(int aIndex);
  void DeselectEliteBooster();
  bool EliteBoosterSelected() const { return static_cast<bool>(spawnedEliteBooster); }
  bool EliteBoosterInUse() const { return static_cast<bool>(launchedEliteBooster); }

  // False, and the selection stays, for an empty cell, for a booster tile and while another is in use.
  bool SetEliteBoosterOnGrid(Match3Grid& aGrid, Vec2Int aCell);
  void Tick();
  // Drops the selected booster and the one in use.
  void Clear();

  void SetBonusEliteBoosters(int aIndex, int aValue);
  // Adds the bonus uses that are left to the saved boosters.
  void SaveBonusBoosters();

  // An empty slot was pressed.
  Event<int /*cost*/, int /*awarded*/, int /*slot*/, const std::string& /*name*/> onNeedMoreEliteBoosters;

  // While the tutorial intercepts, only its slot can be pressed, even when empty, and the press is reported.
  bool isTutorialInterceptEnabled = false;
  int tutorialInterceptBoosterType = 0;
  bool isTutorialButtonDisableActive = false;
  // The tutorial that holds the boosters, if any.
  Ref<ITutorialControl> tutorialControl;

 private:
  struct EliteBoosterData {
    static void Describe(Type<EliteBoosterData> aType);
    void ShowCount() const;
    void ShowSelected(bool aSelected) const;

    std::string id;
    Asset<Template> booster;
    Ref<Object> button;
    Ref<Image> iconUI;
    Ref<Object> selectedUI;
    Ref<Text> remainingUI;
    int bonusRemaining = 0;
    int remaining = 0;
  };

  bool IsSlot(int aIndex) const { return aIndex >= 0 && aIndex < static_cast<int>(allEliteBoosters.size()); }
  void AskForMore(int aIndex) const;
  void Spend(int aIndex);

  std::vector<EliteBoosterData> allEliteBoosters;
  Asset<BoosterCostSO> boosterCost;
  Ref<Match3EliteBooster> spawnedEliteBooster;
  Ref<Match3EliteBooster> launchedEliteBooster;
  int eliteBoosterSelection = -1;
  Ref<Match3Statistics> stats;
};

}  // namespace zyla
