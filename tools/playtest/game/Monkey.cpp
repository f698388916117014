#include "playtest/game/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Screen.h"
#include "services/ServiceOptions.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "story/flow/StoryController.h"

namespace zyla {
namespace {

constexpr size_t kActsRemembered = 8;
constexpr int kActsToGetHome = 1500;
constexpr float kSwipeLength = 80;
constexpr int kFramesAfterAJump = 10;

// What the game rightly logs as an error when the backend is down or the player calls something off.
constexpr std::array kProvokedErrors{"ServiceUnavailable", "did not take the call", "can't be reached",
                                     "failed to initialize", "Cancel"};

// These end the run, or leave it with nothing to go back to.
bool IsOffLimits(const UiItem& aItem) { return aItem.path.ends_with("/Quit Button") && Contains(aItem.path, "Exit"); }

}  // namespace

std::vector<std::string> Monkey::Play(int aFrames) {
  const int64_t lEnd = game.FrameCount() + aFrames;
  paidUntil = clockLooked = Device::UtcNow();
  PersistentGameData::Instance()->OnDailyReset.Add(&listener, [this] { ++clock.resets; });
  while (game.FrameCount() < lEnd && !game.HasQuit()) {
    Act();
    Inspect();
  }
  ServiceOptions::Current().offline = false;
  if (!game.HasQuit() && !FindTheWayHome()) {
    // What the screen offers then, or else what it shows.
    std::vector<std::string> lOffered;
    std::vector<std::string> lShown;
    for (const UiItem& lItem : game.Ui()) {
      (lItem.isControl && lItem.tappable ? lOffered : lShown).push_back(lItem.isControl ? lItem.path : lItem.text);
    }
    Report(fmt::format("There is no way back to the home screen from {}",
                       Join(lOffered.empty() ? lShown : lOffered, ", ")));
  }
  return std::exchange(faults, {});
}

void Monkey::Act() {
  const int lRoll = random.Range(0, 400);
  bool& lOffline = ServiceOptions::Current().offline;
  if (lRoll < 2 || (lOffline && lRoll < 30)) {
    lOffline = !lOffline;
    Note(lOffline ? "net down" : "net up");
  } else if (lRoll >= 30 && lRoll < 34) {
    const int lForward = random.Range(1, 3) == 1 ? random.Range(1, 4000) : random.Range(4000, 200000);
    // Now and then the player turns the device's clock back.
    const int lSeconds = random.Range(0, 4) == 0 ? -lForward : lForward;
    Note(fmt::format("skip {}", lSeconds));
    JumpTheClock(lSeconds);
  } else if (lRoll < 60) {
    Note("tap anywhere");
    game.Tap(AnyPoint());
  } else if (lRoll < 80 && Scenes::ActiveIndex() != 0 && !game.CanTap("Stay Button") && game.CanTap("Close Button")) {
    Note("back");
    game.Back();
  } else if (lRoll < (Scenes::ActiveName() == "Match3" ? 370 : 110)) {
    Swipe();
  } else {
    TapAControl();
  }
  // Often too soon for what was started to finish.
  if (!game.HasQuit()) game.Frames(random.Range(0, 3) == 0 ? random.Range(0, 6) : random.Range(10, 40));
}

// However the clock goes, lives come back only for time that has not been paid for: time past the latest the clock has
// shown and the play since, unless that is more than a day ahead of the clock, which the game takes for a clock that
// was wrong and is right again.
void Monkey::JumpTheClock(int aSeconds) {
  Lives& lLives = PersistentGameData::Instance()->Lives();
  // As if levels had been lost, so that there is something to come back.
  if (random.Range(0, 2) == 0) lLives.SubtractValue(random.Range(1, lLives.Max() + 1));
  const bool lWasSaveRead = PersistentGameData::Instance()->ReadLocalFile();
  const int lBefore = lLives.Value();
  const double lCounter = lLives.LifeUpCounter();
  PayThePlay();
  const DateTime lFrom = Device::UtcNow();
  game.Skip(aSeconds);
  const DateTime lTo = Device::UtcNow();
  clockLooked = lTo;
  ++(aSeconds < 0 ? clock.jumpsBack : clock.jumpsForward);
  clock.midnightsCrossed += std::abs(static_cast<int>((lTo.Date() - lFrom.Date()).TotalDays()));
  // The visit under way is not checked: what was due when it began is due by another clock now.
  isVisitDue = false;
  visitBegan.reset();
  if (paidUntil > lTo.AddDays(1)) paidUntil = lTo;
  game.Frames(kFramesAfterAJump);
  const double lUnpaid = std::max((lTo - paidUntil).TotalSeconds(), 0.0) + kFramesAfterAJump / 60.0 + 0.01;
  const double lPeriod = lLives.TimeTillLifeUp();
  const int lEarned = lUnpaid < lCounter ? 0 : 1 + static_cast<int>(std::floor((lUnpaid - lCounter) / lPeriod));
  const int lGained = lLives.Value() - lBefore;
  // Before the save is read, the lives are the new player's, and reading it brings the saved ones.
  if (lGained > lEarned && lWasSaveRead) {
    Report(fmt::format("{} lives came back over a jump of the clock by {} s, where {:.0f} s unpaid earn {}", lGained,
                       aSeconds, lUnpaid, lEarned));
  }
  clock.livesRegained += std::max(lGained, 0);
  PayThePlay();
}

// Play pays for its own time as it goes, also while the clock shows a time that was paid for already.
void Monkey::PayThePlay() {
  const DateTime lNow = Device::UtcNow();
  paidUntil = std::max(paidUntil.AddSeconds(std::max((lNow - clockLooked).TotalSeconds(), 0.0)), lNow);
  clockLooked = lNow;
}

// Each time the home screen has loaded and its story comes to rest, the visit makes the daily reset that is due, unless
// a tutorial or a fashion show is on; and the next one is then never more than a day away.
void Monkey::CheckTheDailyReset() {
  // Each load of the home screen is a visit of its own, which begins when the monkey first sees it.
  if (Scenes::ActiveName() != std::exchange(sceneSeen, Scenes::ActiveName())) {
    isVisitDue = sceneSeen == "Location";
    visitBegan.reset();
  }
  if (!isVisitDue) return;
  PersistentGameData& lState = *PersistentGameData::Instance();
  if (!visitBegan) visitBegan = PlayFabManager::ServerTime();
  const Ref<IStoryTutorial> lTutorial = Scenes::FindOfType<IStoryTutorial>();
  if (lState.FashionShowData().fashionShowInSession || (lTutorial && lTutorial->IsTutorialSpawnedAndActive())) {
    isVisitDue = false;
    visitBegan.reset();
    return;
  }
  if (!game.CanTap("Level Holder")) return;
  isVisitDue = false;
  ++clock.homeVisits;
  const DateTime lNow = PlayFabManager::ServerTime();
  const DateTime lNext = lState.DailyResetTimestamp();
  if (lNext > lNow.AddDays(1))
    Report(fmt::format("The next daily reset is due on {}, more than a day away", lNext.ToString()));
  // A reset that came due only after the visit began waits for the next visit.
  const DateTime lBegan = std::exchange(visitBegan, std::nullopt).value_or(lNow);
  if (lBegan.AddSeconds(-1) > lNext) Report(fmt::format("The daily reset due on {} was missed", lNext.ToString()));
}

void Monkey::TapAControl() {
  std::vector<UiItem> lItems = game.Ui();
  std::erase_if(lItems, [](const UiItem& a) { return !a.isControl || !a.tappable || IsOffLimits(a); });
  if (lItems.empty()) return game.Tap(AnyPoint());
  const UiItem& lItem = lItems[static_cast<size_t>(random.Range(0, static_cast<int>(lItems.size())))];
  Note("tap " + lItem.name);
  game.Tap(lItem.rect.Center());
}

void Monkey::Swipe() {
  const Vec2 lFrom = AnyPoint();
  Note("swipe");
  game.Drag(lFrom, lFrom + Vec2{kSwipeLength, 0}.Rotated(90.0F * static_cast<float>(random.Range(0, 4))));
}

Vec2 Monkey::AnyPoint() {
  const float x = random.Value();
  return Screen::Size().ToVec2() * Vec2{x, random.Value()};
}

void Monkey::Note(std::string aAct) {
  if (!recentActs.empty() && recentActs.back() == aAct) return;
  if (recentActs.size() == kActsRemembered) recentActs.erase(recentActs.begin());
  recentActs.push_back(std::move(aAct));
}

void Monkey::Inspect() {
  for (const std::string& lError : game.TakeErrors()) {
    if (isProvoked && isProvoked(lError)) continue;
    if (std::ranges::none_of(kProvokedErrors, [&](const char* a) { return Contains(lError, a); })) Report(lError);
  }
  CheckTheDailyReset();
  PersistentGameData& lState = *PersistentGameData::Instance();
  for (const auto& [lKind, lCurrency] : lState.CurrenciesDictionary()) {
    const auto* lCounted = dynamic_cast<VirtualCurrency*>(lCurrency);
    if (lCounted && lCounted->Value() < 0) Report(fmt::format("{} is negative", lKind));
  }
}

void Monkey::Report(const std::string& aFault) {
  faults.push_back(fmt::format("{} [in {}, after: {}]", aFault, Scenes::ActiveName(), Join(recentActs, ", ")));
}

bool Monkey::FindTheWayHome() {
  for (int i = 0; i < kActsToGetHome && !game.HasQuit(); ++i) {
    if (game.CanTap("Level Holder")) return true;
    // As a player would, with the back key now and then; not on the title, where it leaves the game, nor where it
    // would only take back the question of whether to leave.
    if (i % 4 == 1 && Scenes::ActiveIndex() != 0 && !game.CanTap("Stay Button")) {
      game.Back();
    } else {
      i % 4 == 3 ? Swipe() : TapAControl();
    }
    game.Frames(20);
    Inspect();
  }
  return game.HasQuit();
}

void AddSoakCommand(Driver& aDriver) {
  aDriver.AddCommand("soak", [&aDriver](std::string_view aArguments) {
    const std::vector<std::string> lWords = SplitTrimmed(aArguments, ' ');
    if (lWords.size() != 2 || !ParseInt(lWords[0]) || !ParseInt(lWords[1])) throw Error("expected 'soak FRAMES SEED'");
    Monkey lMonkey(aDriver, *ParseInt(lWords[1]));
    const std::vector<std::string> lFaults = lMonkey.Play(*ParseInt(lWords[0]));
    const Monkey::ClockFigures& lClock = lMonkey.Clock();
    const Json lFigures = Json::Object({{"jumpsBack", lClock.jumpsBack},
                                        {"jumpsForward", lClock.jumpsForward},
                                        {"midnightsCrossed", lClock.midnightsCrossed},
                                        {"resets", lClock.resets},
                                        {"homeVisits", lClock.homeVisits},
                                        {"livesRegained", lClock.livesRegained}});
    return Json::Object({{"faults", Json::Array({lFaults.begin(), lFaults.end()})},
                         {"frames", aDriver.FrameCount()},
                         {"clock", lFigures}});
  });
}

}  // namespace zyla
