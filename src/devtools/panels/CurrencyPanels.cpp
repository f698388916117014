/*
 * Shows the player's balances and lives as text, and lets a typed amount be added to or taken from
 * one currency. The editor turns the dropdown's index into a currency and changes it through
 * PersistentGameData. The balance panel subscribes to the same currencies while it is enabled, so
 * an edit that raises their change event comes back to it as a Refresh. The lives panel has no
 * subscription and reads its values again on each Update.
 */
#include "devtools/panels/CurrencyPanels.h"

#include <cstdlib>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "state/PersistentGameData.h"

namespace zyla {

namespace {

// Casts the dropdown's index straight to Currencies, so the options must stand in the enum's
// numeric order, starting at 0 and without gaps. The result is a reference, so the callers change
// the live balance.
IVirtualCurrency& ChosenCurrency(const Dropdown& aChoice) {
  return PersistentGameData::Instance()->Currency(static_cast<Currencies>(aChoice.Value()));
}

// A span in a pattern of runs of d, h, m and s, each field padded to its run's length; a backslash keeps the next
// character as it is.
std::string FormatSpan(TimeSpan aSpan, std::string_view aPattern) {
  // Each pass consumes a whole run or an escaped pair, so the index moves on by at least one and
  // the loop ends. A lone backslash at the end has nothing to protect and is copied as an ordinary
  // character.
  std::string lText;
  for (size_t i = 0; i < aPattern.size();) {
    const char lCharacter = aPattern[i];
    if (lCharacter == '\\' && i + 1 < aPattern.size()) {
      lText += aPattern[i + 1];
      i += 2;
      continue;
    }
    // For the last run find_first_not_of returns npos, and the min turns that into the end of the
    // pattern.
    const size_t lRun = std::min(aPattern.find_first_not_of(lCharacter, i), aPattern.size()) - i;
    const auto lField = [&]() -> std::optional<int> {
      switch (lCharacter) {
        case 'd':
          return aSpan.Days();
        case 'h':
          return aSpan.Hours();
        case 'm':
          return aSpan.Minutes();
        case 's':
          return aSpan.Seconds();
        default:
          return std::nullopt;
      }
    }();
    // The run's length is a minimum width: dd gives 04 for 4 days but 120 for 120 days. The sign
    // is dropped, so a span below zero reads like a positive one. Letters without a field are
    // copied as they stand.
    lText += lField ? fmt::format("{:0{}}", std::abs(*lField), lRun) : std::string(lRun, lCharacter);
    i += lRun;
  }
  return lText;
}

// Gives the raw seconds and then the same time split up: 93784 becomes 93784.0 (01.02:03:04), that
// is 1 day, 2 hours, 3 minutes and 4 seconds.
std::string Countdown(double aSeconds) {
  return fmt::format("{:.1f} ({})", aSeconds, FormatSpan(TimeSpan::FromSeconds(aSeconds), R"(dd\.hh\:mm\:ss)"));
}

}  // namespace

void DebugModifyCurrencyMenu::Describe(Type<DebugModifyCurrencyMenu> aType) {
  aType.Field("currencies", &DebugModifyCurrencyMenu::currencies)
      .Field("input", &DebugModifyCurrencyMenu::input)
      .Action("Add", &DebugModifyCurrencyMenu::Add)
      .Action("Subtract", &DebugModifyCurrencyMenu::Subtract);
}

void DebugModifyCurrencyMenu::OnCreate() { currencies->SetOptions(CurrencyNames()); }

void DebugModifyCurrencyMenu::Add() {
  // The condition asks whether a number was read, not whether it is nonzero. Text that does not
  // parse leaves the balance alone.
  if (const auto lAmount = ParseInt(input->GetText())) ChosenCurrency(*currencies).AddValue(*lAmount);
}

void DebugModifyCurrencyMenu::Subtract() {
  if (const auto lAmount = ParseInt(input->GetText())) ChosenCurrency(*currencies).SubtractValue(*lAmount);
}

void DebugCurrencyUI::Describe(Type<DebugCurrencyUI> aType) {
  aType.Field("coinsText", &DebugCurrencyUI::coinsText)
      .Field("zylaBucksText", &DebugCurrencyUI::zylaBucksText)
      .Field("bankText", &DebugCurrencyUI::bankText)
      .Field("followers", &DebugCurrencyUI::followers)
      .Field("cameras", &DebugCurrencyUI::cameras)
      .Field("carpet", &DebugCurrencyUI::carpet)
      .Field("lipstick", &DebugCurrencyUI::lipstick)
      .Field("glitterBomb", &DebugCurrencyUI::glitterBomb)
      .Field("blocked", &DebugCurrencyUI::blocked)
      .Field("privateJet", &DebugCurrencyUI::privateJet);
}

void DebugCurrencyUI::OnEnable() {
  for (IVirtualCurrency* lCurrency : PersistentGameData::Instance()->CurrenciesDictionary().Values()) {
    lCurrency->OnValueChanged.Add(this, &DebugCurrencyUI::Refresh);
  }
  // Changes made while the panel was disabled raised no Refresh here, so the labels are filled
  // once by hand.
  Refresh();
}

void DebugCurrencyUI::OnDisable() {
  // Without an instance there are no currencies left to unsubscribe from, and the loop below would
  // dereference null.
  if (!PersistentGameData::Instance()) return;
  for (IVirtualCurrency* lCurrency : PersistentGameData::Instance()->CurrenciesDictionary().Values()) {
    lCurrency->OnValueChanged.Remove(this);
  }
}

// One handler serves every currency: it is not told which one changed, so it rewrites all the
// labels.
void DebugCurrencyUI::Refresh() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  coinsText->SetText(fmt::format("Coins: {}", lGame.Coins().Value()));
  zylaBucksText->SetText(fmt::format("Zyla Bucks: {}", lGame.ZylaBucks().Value()));
  bankText->SetText(fmt::format("Bank: {}", lGame.Bank().Value()));
  followers->SetText(fmt::format("Followers: {}", lGame.Followers().Value()));
  cameras->SetText(fmt::format("(Booster) Cameras: {}", lGame.BoosterCameras().Value()));
  carpet->SetText(fmt::format("(Booster) Carpet: {}", lGame.BoosterCarpet().Value()));
  lipstick->SetText(fmt::format("(Booster) Lipstick: {}", lGame.BoosterLipstick().Value()));
  glitterBomb->SetText(fmt::format("(Booster) Glitter Bomb: {}", lGame.BoosterGlitterBomb().Value()));
  blocked->SetText(fmt::format("(Elite) Blocked: {}", lGame.EliteBoosterBlocked().Value()));
  privateJet->SetText(fmt::format("(Elite) Private Jet: {}", lGame.EliteBoosterPrivateJet().Value()));
}

void DebugLifeUI::Describe(Type<DebugLifeUI> aType) {
  aType.Field("lifeText", &DebugLifeUI::lifeText)
      .Field("timeTillLifeText", &DebugLifeUI::timeTillLifeText)
      .Field("infiniteLifeText", &DebugLifeUI::infiniteLifeText);
}

// Both countdowns run with time, so they are polled here and not driven by an event.
void DebugLifeUI::Update() {
  const Lives& lLives = PersistentGameData::Instance()->Lives();
  lifeText->SetText(fmt::format("Lives: {}", lLives.Value()));
  timeTillLifeText->SetText("Next Life: " + Countdown(lLives.LifeUpCounter()));
  infiniteLifeText->SetText("Infinite Life: " + Countdown(lLives.InfiniteLives().Value()));
}

std::vector<std::string> CurrencyNames() {
  std::vector<std::string> lNames;
  // The position in this list becomes the value that ChosenCurrency casts back, so sorting or
  // filtering the names would select the wrong currency.
  for (const Currencies lCurrency : EnumValues<Currencies>()) lNames.push_back(EnumName(lCurrency));
  return lNames;
}

}  // namespace zyla
