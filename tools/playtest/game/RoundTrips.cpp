/*
 * Goes round the closet, the store and a level by tapping named controls, and counts what is alive
 * along the way. Each leg ends in ArriveHome, so every census is taken on the home screen and the
 * figures can be compared: what grows from one to the next was left behind by the trips.
 */
#include "playtest/game/RoundTrips.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "playtest/Driver.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"

namespace zyla {
namespace {

constexpr float kPatienceSeconds = 30;

// Whichever of the names can be tapped first.
void PressAny(Driver& aGame, std::initializer_list<std::string_view> aNames) {
  // Looked up afresh at each call, as what can be tapped changes from frame to frame. Earlier
  // names win.
  const auto lFound = [&] { return std::ranges::find_if(aNames, [&](auto a) { return aGame.CanTap(a); }); };
  if (!aGame.WaitUntil([&] { return lFound() != aNames.end(); }, kPatienceSeconds)) {
    throw Error(fmt::format("after {} s in {}, there is still no {} to tap", kPatienceSeconds, Scenes::ActiveName(),
                            *aNames.begin()));
  }
  aGame.Tap(*lFound());
  aGame.Settle();
}

void Press(Driver& aGame, std::string_view aName) { PressAny(aGame, {aName}); }

// Back on the home screen, past any dialogue, with whatever it opened on arrival closed.
void ArriveHome(Driver& aGame) {
  // Sixty tries; if all of them only wait half a second, that makes the 30 seconds. A try closes
  // or taps one thing and then settles again, since that may bring up the next. Open menus go
  // first, and home counts as reached only once nothing is left to dismiss.
  for (int i = 0; i < kPatienceSeconds * 2; ++i) {
    aGame.Settle();
    const Ref<IHomeScreen> lHome = IHomeScreen::Find();
    if (const auto lMenu = lHome ? lHome->GetMenuStack().Current() : nullptr) {
      lMenu->Close();
    } else if (aGame.CanTap("Skip Button")) {
      aGame.Tap("Skip Button");
    } else if (aGame.CanTap("Next Line")) {
      aGame.Tap("Next Line");
    } else if (lHome && aGame.CanTap("Level Holder")) {
      return;
    } else {
      aGame.Seconds(0.5F);
    }
  }
  throw Error(fmt::format("the home screen never came back: in {}", Scenes::ActiveName()));
}

void RoundTrip(Driver& aGame) {
  Press(aGame, "Closet Button");
  Press(aGame, "Return Button");
  ArriveHome(aGame);
  Press(aGame, "Store Button");
  Press(aGame, "Close Store Button");
  ArriveHome(aGame);
  Press(aGame, "Level Holder");
  // The level's popup may offer either button.
  PressAny(aGame, {"Play Button", "Play Button (Loss Aversion)"});
  Press(aGame, "Settings Button");
  Press(aGame, "Leave Button");
  Press(aGame, "Quit Button");
  ArriveHome(aGame);
}

Json Census(int aTrips) {
  const App::Census lCensus = App::TakeCensus();
  return Json::Object({{"trips", aTrips},
                       {"objects", lCensus.objects},
                       {"routines", lCensus.routines},
                       {"listeners", lCensus.listeners},
                       {"rssBytes", Device::MemoryInUse().resident}});
}

}  // namespace

void AddRoundTripCommand(Driver& aDriver) {
  aDriver.AddCommand("trips", [&aDriver](std::string_view aArguments) {
    const std::optional<int> lTrips = ParseInt(aArguments);
    if (!lTrips || *lTrips < 1) throw Error("expected 'trips N'");
    // The first census needs the same footing as the later ones.
    ArriveHome(aDriver);
    Json lCensus = Json::Array({Census(0)});
    for (int i = 1; i <= *lTrips; ++i) {
      RoundTrip(aDriver);
      // True when i enters a new tenth. With 25 trips that is after 3, 5, 8 and so on up to 25;
      // with fewer than ten it is after every trip.
      if (i * 10 / *lTrips != (i - 1) * 10 / *lTrips) lCensus.Append(Census(i));
    }
    return Json::Object({{"census", lCensus}});
  });
}

}  // namespace zyla
