// What the elite boosters tell a tutorial that holds them, which stands above the board.
#pragma once

namespace zyla {

class ITutorialControl {
 public:
  virtual ~ITutorialControl() = default;

  // The booster that the tutorial waits for was pressed.
  virtual void ReportEliteBoosterPressed() = 0;
};

}  // namespace zyla
