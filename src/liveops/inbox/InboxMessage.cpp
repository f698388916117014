/*
 * Fills one row with a reward's title, amount, expiry and picture, and passes a press of its
 * button back to the menu. Initialize stores the menu and the reward first, because the later
 * steps read them. An item row then loads its picture through the bundle manager, while a currency
 * row takes the currency's icon and follows its value. Changes of that value lead to Refresh,
 * which sets the button and has the menu update its frame.
 */
#include "liveops/inbox/InboxMessage.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "liveops/inbox/InboxMenuController.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/localization/LocalizationManager.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// "EXPIRES 09:05 PM January 04, 2027"
std::string ExpiryText(DateTime aEnd) {
  // Maps hours 0 to 23 onto 12, 1 to 11 and again 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and
  // hour 21 gives 32 % 12 + 1 = 9.
  const int lHour = (aEnd.Hour() + 11) % 12 + 1;
  return fmt::format("EXPIRES {:02}:{:02} {} {} {:02}, {:04}", lHour, aEnd.Minute(), aEnd.Hour() < 12 ? "AM" : "PM",
                     DateTime::MonthName(aEnd.Month()), aEnd.Day(), aEnd.Year());
}

}  // namespace

void InboxMessage::Describe(Type<InboxMessage> aType) {
  aType.Field("messageImage", &InboxMessage::messageImage)
      .Field("title", &InboxMessage::title)
      .Field("amount", &InboxMessage::amount)
      .Field("expirationDate", &InboxMessage::expirationDate)
      .Field("getRewardButton", &InboxMessage::getRewardButton)
      .Action("MessageOnClick", &InboxMessage::MessageOnClick);
}

void InboxMessage::Initialize(const Ref<InboxMenuController>& aParent, InboxReward aReward, MessageOrigin aOrigin) {
  parent = aParent;
  reward = std::move(aReward);
  origin = aOrigin;
  title->SetText(Title());
  amount->SetText(std::to_string(reward.message.amount));
  expirationDate->SetText(ExpiryText(ReadStoredDate(reward.message.endDate)));
  reward.item ? LoadItemPicture() : FollowCurrency();
}

void InboxMessage::MessageOnClick() { parent->Claim(*this); }

// Falls back twice: from the current language to English, and from there to the reward's own name,
// so a message without either text still gets a title.
std::string InboxMessage::Title() const {
  const InboxText* lText = reward.message.FindText(LocalizationManager::CurrentLanguageAbbreviation());
  if (!lText) {
    Log::Warning("[Inbox Message] - No localization available. Defaulting to English");
    lText = reward.message.FindText(Utilities::GetAbbreviationFromLanguage(Language::English));
  }
  return lText ? lText->title : reward.DisplayName();
}

// The bundle manager hosts the wait, because rows are also made while the menu is inactive.
void InboxMessage::LoadItemPicture() {
  AssetBundleManager& lBundles = *AssetBundleManager::Instance();
  const auto lShow = [this] {
    // Without an icon the image keeps what it shows.
    if (Asset<Sprite> lIcon = LoadItemIcon(*reward.item)) messageImage->SetSprite(std::move(lIcon));
  };
  lBundles.StartRoutine(lBundles.EnsureLoaded(reward.item->assetBundleName, {this, lShow}, true));
}

void InboxMessage::FollowCurrency() {
  IVirtualCurrency& lCurrency = PersistentGameData::Instance()->Currency(reward.currency);
  messageImage->SetSprite(lCurrency.Icon());
  lCurrency.OnValueChanged.Add(this, &InboxMessage::Refresh);
  // Sets the button from the present value, without waiting for the first change.
  Refresh();
}

bool InboxMessage::CanBePaid() const {
  if (reward.item) return true;
  const auto* lBounded = dynamic_cast<VirtualCurrency*>(&PersistentGameData::Instance()->Currency(reward.currency));
  // A currency that is no VirtualCurrency has no maximum to test, so it can be paid. With a
  // maximum of 5, a value of 4 can be paid and 5 cannot, whatever the message's amount.
  return !lBounded || lBounded->Value() < lBounded->Max();
}

void InboxMessage::Refresh() {
  if (reward.item) return;
  getRewardButton->SetInteractable(CanBePaid());
  if (parent) parent->RefreshFrame();
}

}  // namespace zyla
