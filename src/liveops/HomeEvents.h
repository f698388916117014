// Live operations' share of the home screen: what happens as it loads and on each visit, and the buttons that open the
// inbox, the news and the collectible event. The template "liveops/home/Popups" carries it.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class IHomeScreen;
class InboxMenuController;
class OpenCloseComponentBase;
class Template;
class UIChatterboxRewardsPopup;
class UIZidovevuvidPopup;

class HomeEvents : public Component {
 public:
  static void Describe(Type<HomeEvents> aType);

  // As the scene is made: allows reminders, and starts and ends live events.
  static void SetUp();

  // On a visit: introduces the running event once, and pays the tiers reached since the last.
  void PresentLiveEvent(const Ref<UIChatterboxRewardsPopup>& aRewardPopup) const;
  void RefreshInbox() const;

 private:
  void OpenInbox() const;
  void OpenNews() const;
  void HandleZidovevuvidButtonClicked();
  // The popup's play button: the next level's start popup.
  void HandleZidovevuvidPlayButtonClicked() const;

  Ref<IHomeScreen> homeScreen;
  Ref<InboxMenuController> inboxMenuController;
  Ref<OpenCloseComponentBase> newsFeedMenu;
  Ref<OpenCloseComponentBase> liveEventsMenu;
  Asset<Template> zidovevuvidPopupTemplate;
  Ref<Object> zidovevuvidPopupContainer;

  Ref<UIZidovevuvidPopup> zidovevuvidPopupInstance;
};

}  // namespace zyla
