/*
 * Hands the level's component types to the type registry, grouped by feature, in one function that
 * takes no input and keeps no state of its own. The includes above it supply the definitions of
 * the listed classes, so a new component of the level needs both its header and its name added
 * here.
 */
#include "match3/level/LevelTypes.h"

#include "engine/data/Type.h"
#include "match3/level/Match3Controller.h"
#include "match3/level/continues/ContinueMenus.h"
#include "match3/level/hud/BoosterReturnedNotice.h"
#include "match3/level/hud/FlyingIcons.h"
#include "match3/level/hud/Match3UI.h"
#include "match3/level/hud/Match3UIAnimationEvents.h"
#include "match3/level/hud/UIWinStreakBadge.h"
#include "match3/level/lives/LivesPopupMenuController.h"
#include "match3/level/lives/LivesWidgets.h"
#include "match3/level/rewards/UIZazudedazude.h"
#include "match3/level/start/UIBoosterUpsell.h"
#include "match3/level/start/UIStartMatch3Popup.h"

namespace zyla {

void RegisterLevelTypes() {
  Types::Register<UIStartMatch3Popup, UIBoosterUpsell, BoosterSlotUI>();
  Types::Register<LivesDisplay, LivesAdOffer, LivesPopupMenuController>();
  Types::Register<Match3Controller, Match3UI, Match3UIAnimationEvents, MenuUI, IconValueUI, FlyingIcons>();
  Types::Register<UIWinStreakBadge, UIZazudedazude, BoosterReturnedNotice>();
  Types::Register<ContinueMenuController, ContinueMenuController_LossAversion>();
}

}  // namespace zyla
