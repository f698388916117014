// Small things that the store's screens have in common.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/platform/DateTime.h"

namespace zyla {

class AgeGateMenuController;
class Image;
class InAppPurchaseData;
class Object;
class OpenCloseComponentBase;
class Text;

// Closes a menu and takes it off its stack now rather than a frame later, so that what opens next lies above the menu
// that was waiting below it, and gets the back key.
void Dismiss(OpenCloseComponentBase& aMenu);

// Runs the action once the player has passed the gate; at once where there is none.
void BehindAgeGate(const Ref<AgeGateMenuController>& aGate, Callback<> aAction);

// Pauses the audio for the length of a rewarded ad. An ad that is closed early calls neither back.
void WatchRewardedAd(const std::string& aPlacementId, Callback<> aOnSuccess, Callback<> aOnError = {});

// Keeps the text at the player's bucks for as long as it exists.
void ShowBucksIn(const Ref<Text>& aText);
// The picture of a product or an offer, when it has one.
void ShowProductPicture(const Ref<Image>& aImage, const std::string& aContentName);
// The group shows only once the product turns out to have an item.
void ShowBonusItem(const Ref<Object>& aGroup, const Ref<Image>& aImage, const InAppPurchaseData& aProduct);

void ListenForLanguage(Callback<> aOnChange);
void RefreshReminders();

// "05:03:09"
std::string ClockText(TimeSpan aSpan);
std::string WithNumber(std::string aText, const std::string& aNumber);

}  // namespace zyla
