// A note at the top of the board when a booster that was brought in or won by the streak found no plain tile to land on
// and went to the player's stock instead. It goes by itself after a few seconds, or at a tap, and play goes on beneath
// it. Boosters given back while it shows are named together.
#pragma once

#include <string>
#include <vector>

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Image;
class Match3GameBoard;
class MenuTranslator;
class Text;

class BoosterReturnedNotice : public OpenCloseComponentBase {
 public:
  static void Describe(Type<BoosterReturnedNotice> aType);

 private:
  void OnCreate() override;
  void FinalizeClose() override;
  void Tell(int aBooster);
  std::string Names() const;

  Ref<Match3GameBoard> board;
  Ref<MenuTranslator> menuTranslator;  // with "BoosterReturned" and the boosters' names
  Ref<Image> icon;
  Ref<Text> message;
  float secondsShown = 4;
  std::vector<std::string> given;  // the name keys, while the note shows
  RoutineHandle hiding;
};

}  // namespace zyla
