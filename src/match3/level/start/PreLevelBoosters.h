// The four boosters that a player can bring into a level, by slot: camera, red carpet, lipstick, glitter bomb. A chosen
// one is only a flag of the game state until the level starts and it is paid.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zyla {

class BoosterCostSO;
class Image;
class Match3EntityDataList;
class Match3LevelData;
class Text;

// A pack of boosters for bucks.
struct BoosterOffer {
  int cost = 0;
  int awarded = 0;
  int index = 0;
  std::string name;  // a translation key
  bool isElite = false;
};

namespace PreLevelBoosters {

inline constexpr int kCount = 4;

// These two need the game state.
bool& Chosen(int aSlot);
int Owned(int aSlot);

bool IsAllowed(int aSlot, const Match3LevelData& aLevel, const Match3EntityDataList& aCatalogue);
// The piece that it puts on the board; a coin decides which way a carpet lies.
std::string DrawGuid(int aSlot, const Match3EntityDataList& aCatalogue);
BoosterOffer Offer(int aSlot, const BoosterCostSO& aCosts);
// A translation key.
const char* NameKey(int aSlot);

}  // namespace PreLevelBoosters

// One booster's button in a start popup or in the retry menu.
class BoosterSlotUI : public Component {
 public:
  static void Describe(Type<BoosterSlotUI> aType);

  // "+" for none.
  void ShowCount(int aCount);
  void ShowChosen(bool aChosen);

 private:
  Ref<Image> icon;
  Ref<Text> count;
  Ref<Object> chosenMark;
};

}  // namespace zyla
