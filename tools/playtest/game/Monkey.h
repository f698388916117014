// Plays at random, to find what a careful player would not: taps on controls and on nothing, swipes, the back key,
// pauses with clock jumps either way, and backend outages. It has a generator of its own, so a seed repeats a run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "playtest/Driver.h"

namespace zyla {

class Monkey {
 public:
  Monkey(Driver& aGame, int aSeed) : game(aGame), random(aSeed) {}

  // Plays for about that many frames, or until the game quits, and then looks for the home screen. Answers what went
  // wrong, each with the acts that led to it: an error that no outage explains, a negative balance, or no way home.
  std::vector<std::string> Play(int aFrames);

  // Error lines that the caller provoked itself, beyond those of an outage, are no fault when this accepts them.
  std::function<bool(const std::string&)> isProvoked;

 private:
  void Act();
  void TapAControl();
  void Swipe();
  Vec2 AnyPoint();
  void Note(std::string aAct);
  void Inspect();
  void Report(const std::string& aFault);
  bool FindTheWayHome();

  Driver& game;
  Random random;
  std::vector<std::string> recentActs;
  std::vector<std::string> faults;
};

// "soak FRAMES SEED"
void AddSoakCommand(Driver& aDriver);

}  // namespace zyla
