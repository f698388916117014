// Plays at random, to find what a careful player would not: taps on controls and on nothing, swipes, the back key,
// pauses with clock jumps either way, and backend outages. It has a generator of its own, so a seed repeats a run.
// Across the clock's jumps it keeps its own account of the time that lives have been paid for and of the days that are
// due a daily reset.
#pragma once

#include <functional>
#include <optional>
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

  struct ClockFigures {
    int jumpsBack = 0;
    int jumpsForward = 0;
    int midnightsCrossed = 0;
    int resets = 0;
    int homeVisits = 0;  // rests on the home screen after it loaded, at which no reset may be due
    int livesRegained = 0;
  };
  const ClockFigures& Clock() const { return clock; }

 private:
  void Act();
  void TapAControl();
  void Swipe();
  void JumpTheClock(int aSeconds);
  void PayThePlay();
  void CheckTheDailyReset();
  Vec2 AnyPoint();
  void Note(std::string aAct);
  void Inspect();
  void Report(const std::string& aFault);
  bool FindTheWayHome();

  Driver& game;
  Random random;
  std::vector<std::string> recentActs;
  std::vector<std::string> faults;
  ClockFigures clock;
  Owner listener;
  DateTime paidUntil;    // the device's time that lives have come back for, as far as the monkey can tell
  DateTime clockLooked;  // the device's time when the monkey last paid the play
  bool isVisitDue = false;
  std::optional<DateTime> visitBegan;  // by the server's clock
  std::string sceneSeen;
};

// "soak FRAMES SEED"
void AddSoakCommand(Driver& aDriver);

}  // namespace zyla
