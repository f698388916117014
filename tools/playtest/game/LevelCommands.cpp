/*
 * Tells the driver when the level's interface is in motion, and adds the level's figures to the
 * board's answer. The objects are looked up at each call, so a scene without them is simply not
 * busy.
 */
#include "playtest/game/LevelCommands.h"

#include "engine/Engine.h"
#include "match3/level/Match3Controller.h"
#include "match3/level/hud/FlyingIcons.h"
#include "match3/level/hud/Match3UI.h"
#include "playtest/Driver.h"

namespace zyla {

void AddLevelCommands(Driver& aDriver) {
  aDriver.AddBusyCheck("the level's banner or a menu is on the move", [] {
    const Ref<Match3UI> lInterface = Scenes::FindOfType<Match3UI>();
    return lInterface && lInterface->IsBusy();
  });
  aDriver.AddBusyCheck("coins or bucks are flying to their figure", [] {
    const Ref<FlyingIcons> lIcons = Scenes::FindOfType<FlyingIcons>();
    return lIcons && lIcons->IsFlyingOnItsOwn();
  });
}

void DescribeLevel(Json& aAnswer) {
  const Ref<Match3Controller> lLevel = Scenes::FindOfType<Match3Controller>();
  Json lObjectives = Json::Array();
  if (lLevel) {
    for (const auto& [lGuid, lObjective] : lLevel->Objectives()) {
      lObjectives.Append(Json::Object({{"id", lGuid}, {"left", lObjective.remaining}}));
    }
  }
  // Both fields are set with or without a level, so a reader of the answer finds them on each
  // board.
  aAnswer.Set("swaps", lLevel ? lLevel->SwapsRemaining() : 0);
  aAnswer.Set("objectives", std::move(lObjectives));
}

}  // namespace zyla
