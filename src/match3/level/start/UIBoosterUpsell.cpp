/*
 * Sells one pack of boosters for bucks. SetBooster stores the offer, and the texts are built from
 * it there and again at each change of language. It has to run before the popup is shown, as the
 * popup picks no booster itself. Purchase either trades the bucks for the pack and closes, or
 * leads on to the popup for more bucks.
 */
#include "match3/level/start/UIBoosterUpsell.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "match3/level/LevelSupport.h"
#include "shell/IHomeScreen.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {

void UIBoosterUpsell::Describe(Type<UIBoosterUpsell> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("icon", &UIBoosterUpsell::icon)
      .Field("description", &UIBoosterUpsell::description)
      .Field("purchaseText", &UIBoosterUpsell::purchaseText)
      .Field("awardedText", &UIBoosterUpsell::awardedText)
      .Field("upsellPopup", &UIBoosterUpsell::upsellPopup)
      .Field("menuTranslator", &UIBoosterUpsell::menuTranslator)
      .Action("Purchase", &UIBoosterUpsell::Purchase);
}

void UIBoosterUpsell::SetBooster(BoosterOffer aOffer) {
  // Stored first, because the icon and the texts below read the member; the argument is moved
  // from.
  offer = std::move(aOffer);
  icon->SetSprite(PersistentGameData::Instance()->Boosters().at(offer.index)->Icon());
  RefreshMenuText();
}

void UIBoosterUpsell::OnCreate() {
  PopupMenuController::OnCreate();
  FollowLanguage({this, &UIBoosterUpsell::RefreshMenuText});
}

void UIBoosterUpsell::RefreshMenuText() {
  const std::string lName = Translate(menuTranslator, offer.name);
  description->SetText(
      TextVariableParser::ReplaceOccurrences(Translate(menuTranslator, "Description"), "STRING", lName));
  purchaseText->SetText(WithNumber(Translate(menuTranslator, "Purchase"), offer.cost));
  awardedText->SetText(fmt::format("+{}", offer.awarded));
}

void UIBoosterUpsell::Purchase() {
  const auto lGame = PersistentGameData::Instance();
  // The popup still exists while it closes, so a second tap in that time must not buy another
  // pack.
  if (!lGame || IsClosing()) return;
  // An exact amount is enough: 100 bucks buy a pack for 100 and leave 0, while 99 lead to the
  // offer.
  if (lGame->ZylaBucks().Value() < offer.cost) return OfferMoreBucks();
  lGame->ZylaBucks().SubtractValue(offer.cost);
  lGame->Boosters().at(offer.index)->AddValue(offer.awarded);
  lGame->MarkDirty();
  AnalyticsManager::LogEvent("booster_purchased",
                             {{"booster_name", offer.name}, {"match_3_level", lGame->match3Level}});
  PlayUiSound("Purchase");
  Close();
}

void UIBoosterUpsell::OfferMoreBucks() const {
  const Ref<IHomeScreen> lHome = IHomeScreen::Find();
  // The menu stack belongs to the home screen, so without one there is nowhere to push the popup.
  if (!lHome || !upsellPopup) return PlayUiSound("Error");
  lHome->GetMenuStack().Push(upsellPopup);
}

}  // namespace zyla
