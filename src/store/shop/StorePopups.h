// The ways into the store for a player who is short of bucks.
#pragma once

#include "shell/panels/PopupMenuController.h"

namespace zyla {

class IHomeScreen;
class StoreBuilder;
class Text;

// The store's products, over whatever the player was doing. Its cards exist only while it is open.
class UIStorePopup : public PopupMenuController {
 public:
  static void Describe(Type<UIStorePopup> aType);

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeClose() override;

  Ref<StoreBuilder> storeBuilder;
  Ref<Text> zylaBucksText;
};

// Offers the store or a free-bucks ad.
class UIBucksUpsell : public PopupMenuController {
 public:
  static void Describe(Type<UIBucksUpsell> aType);

 private:
  void GoToStore();
  void GoToWatchAd();

  Ref<OpenCloseComponentBase> adMenuController;
  Ref<IHomeScreen> parentController;  // whose stack the ad menu goes on
};

}  // namespace zyla
