#include "playtest/game/Monkey.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "services/ServiceOptions.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

constexpr size_t kActsRemembered = 8;
constexpr int kActsToGetHome = 1500;
constexpr float kSwipeLength = 80;

// What the game rightly logs as an error when the backend is down or the player calls something off.
constexpr std::array kProvokedErrors{"ServiceUnavailable", "did not take the call", "can't be reached",
                                     "failed to initialize", "Cancel"};

// These end the run, or leave it with nothing to go back to.
bool IsOffLimits(const UiItem& aItem) { return aItem.path.ends_with("/Quit Button") && Contains(aItem.path, "Exit"); }

}  // namespace

std::vector<std::string> Monkey::Play(int aFrames) {
  const int64_t lEnd = game.FrameCount() + aFrames;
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
    game.Skip(lSeconds);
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
    const std::vector<std::string> lFaults = Monkey(aDriver, *ParseInt(lWords[1])).Play(*ParseInt(lWords[0]));
    return Json::Object({{"faults", Json::Array({lFaults.begin(), lFaults.end()})}, {"frames", aDriver.FrameCount()}});
  });
}

}  // namespace zyla
