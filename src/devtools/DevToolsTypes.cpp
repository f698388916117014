/*
 * Registers the component classes of the tester overlay, and of the scratch scene aids, with the
 * engine's type registry in one call.
 */
#include "devtools/DevToolsTypes.h"

#include "devtools/console/DebugLogger.h"
#include "devtools/console/TestHarness.h"
#include "devtools/inbox/DebugGenerateInboxMessageMenu.h"
#include "devtools/items/DebugItemInventoryMenu.h"
#include "devtools/memory/DebugMemoryMenu.h"
#include "devtools/overlay/DebugMenuController.h"
#include "devtools/panels/CurrencyPanels.h"
#include "devtools/panels/Match3Panels.h"
#include "devtools/panels/SchedulePanels.h"
#include "devtools/panels/StatePanels.h"
#include "devtools/story/DebugStoryModuleMenu.h"
#include "engine/Engine.h"

namespace zyla {

// A new component needs a place in one of these lists and its header among the includes above.
// DebugLogger, TestDialogue and TouchSimulator show the other half of the work: a static Describe
// that names the fields, and any actions, under which content reaches them.
void RegisterDevToolsTypes() {
  Types::Register<DebugOverlaySpawner, DebugMenuController, DebugLogger, TestDialogue, TouchSimulator>();
  Types::Register<DebugModifyCurrencyMenu, DebugCurrencyUI, DebugLifeUI, DebugMatch3, DebugMatch3StatisticsUI>();
  Types::Register<DebugSaveFileMenu, DebugAdsMenuController, DebugStreetGoalsMenu, DebugGoToSceneButton,
                  DebugSocialLoginsMenu>();
  Types::Register<DebugNotificationMenu, DebugCalendarRewardsMenu, DebugSpecialOffersMenu>();
  Types::Register<DebugItemInventoryMenu, DebugItemInstance, DebugMemoryMenu, DebugMemorySampleElement,
                  DebugMemorySampleReferenceLine>();
  Types::Register<DebugGenerateInboxMessageMenu, DebugInboxMessageTitleInstance, DebugStoryModuleMenu,
                  DebugStoryModuleMenuItem>();
}

}  // namespace zyla
