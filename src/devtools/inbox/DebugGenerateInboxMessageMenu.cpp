/*
 * Turns a filled-in form into one InboxMessageData and hands it to the save file or to a backend
 * script. The send actions share one path: CreateInboxMessage runs the heading, title and reward
 * readers in turn, and nothing is sent if one of them reports a problem. Title rows are kept in
 * titles, and each points back to the menu so that it can ask to be removed. Opening the form
 * resets its fields, closing it strips the rows down to a single blank one, and a successful send
 * closes it.
 */
#include "devtools/inbox/DebugGenerateInboxMessageMenu.h"

#include "devtools/panels/CurrencyPanels.h"
#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "store/purchasing/MasterInventory.h"

namespace zyla {

namespace {

// Option 0 of the reward type dropdown means an item and any other option is read as a currency,
// so the order of its options matters.
constexpr int kItemReward = 0;
constexpr int kDefaultDays = 7;

// Pads with zeros and puts the month first: 7 March 2025 becomes 03/07/2025. ReadHeading parses
// this text again, so the format must stay one that DateTime::Parse accepts.
std::string ShortDate(DateTime aDate) {
  return fmt::format("{:02}/{:02}/{:04}", aDate.Month(), aDate.Day(), aDate.Year());
}

}  // namespace

void DebugInboxMessageTitleInstance::Describe(Type<DebugInboxMessageTitleInstance> aType) {
  aType.Field("languageCode", &DebugInboxMessageTitleInstance::languageCode)
      .Field("title", &DebugInboxMessageTitleInstance::title)
      .Action("Delete", &DebugInboxMessageTitleInstance::Delete);
}

InboxText DebugInboxMessageTitleInstance::Read() const { return {languageCode->GetText(), title->GetText()}; }

// The texts are blanked before the parent is asked, because the parent refuses to remove the last
// row. That row then stays behind empty.
void DebugInboxMessageTitleInstance::Delete() {
  languageCode->SetText("");
  title->SetText("");
  parent->DeleteTitleInstance(*this);
}

void DebugGenerateInboxMessageMenu::Describe(Type<DebugGenerateInboxMessageMenu> aType) {
  aType.Field("messageId", &DebugGenerateInboxMessageMenu::messageId)
      .Field("titleTemplate", &DebugGenerateInboxMessageMenu::titleTemplate)
      .Field("titlePanel", &DebugGenerateInboxMessageMenu::titlePanel)
      .Field("rewardType", &DebugGenerateInboxMessageMenu::rewardType)
      .Field("rewardItemPanel", &DebugGenerateInboxMessageMenu::rewardItemPanel)
      .Field("rewardCurrencyPanel", &DebugGenerateInboxMessageMenu::rewardCurrencyPanel)
      .Field("rewardItemId", &DebugGenerateInboxMessageMenu::rewardItemId)
      .Field("rewardCurrencyId", &DebugGenerateInboxMessageMenu::rewardCurrencyId)
      .Field("rewardCurrencyAmount", &DebugGenerateInboxMessageMenu::rewardCurrencyAmount)
      .Field("startDate", &DebugGenerateInboxMessageMenu::startDate)
      .Field("endDate", &DebugGenerateInboxMessageMenu::endDate)
      .Action("CreateTitleInstance", &DebugGenerateInboxMessageMenu::CreateTitleInstance)
      .Action("ToggleRewardType", &DebugGenerateInboxMessageMenu::ToggleRewardType)
      .Action("SendToSaveFile", &DebugGenerateInboxMessageMenu::SendToSaveFile)
      .Action("SendToPlayerData", &DebugGenerateInboxMessageMenu::SendToPlayerData)
      .Action("SendToTitleData", &DebugGenerateInboxMessageMenu::SendToTitleData);
}

void DebugGenerateInboxMessageMenu::OnEnable() {
  for (const Ref<InputField>& lField : {messageId, rewardItemId, rewardCurrencyAmount}) lField->SetText("");
  startDate->SetText(ShortDate(PlayFabManager::ServerTime()));
  endDate->SetText(ShortDate(PlayFabManager::ServerTime().AddDays(kDefaultDays)));
  rewardCurrencyId->SetOptions(CurrencyNames());
  rewardCurrencyId->SetValueWithoutNotify(0);
  // Set without a notification, so the panels are switched by the explicit call that follows.
  // Without it they could still show the currency side from the last use.
  rewardType->SetValueWithoutNotify(kItemReward);
  ToggleRewardType(kItemReward);
  // True on the first opening only, as one row outlives OnDisable.
  if (titles.empty()) CreateTitleInstance();
}

void DebugGenerateInboxMessageMenu::OnDisable() {
  // Walks a copy because Delete leads back to DeleteTitleInstance, which erases from titles. Of
  // three rows, the first two are destroyed and the third is only blanked.
  for (const auto& lRow : std::vector(titles)) lRow->Delete();
}

void DebugGenerateInboxMessageMenu::CreateTitleInstance() {
  titles.push_back(titleTemplate->Instantiate<DebugInboxMessageTitleInstance>(titlePanel));
  titles.back()->parent = this;
}

void DebugGenerateInboxMessageMenu::DeleteTitleInstance(const DebugInboxMessageTitleInstance& aRow) {
  if (titles.size() <= 1) return;
  std::erase_if(titles, [&](const auto& aTitle) { return aTitle.Get() == &aRow; });
  aRow.GetObject().Destroy();
}

void DebugGenerateInboxMessageMenu::ToggleRewardType(int aRewardType) {
  rewardItemPanel->SetActive(aRewardType == kItemReward);
  rewardCurrencyPanel->SetActive(aRewardType != kItemReward);
}

std::optional<InboxMessageData> DebugGenerateInboxMessageMenu::CreateInboxMessage() const {
  InboxMessageData lMessage;
  // A later reader is skipped once a problem is found, so one attempt logs one error at most, and
  // a half-filled message is never returned.
  const char* lProblem = ReadHeading(lMessage);
  if (!lProblem) lProblem = ReadTitles(lMessage);
  if (!lProblem) lProblem = ReadReward(lMessage);
  if (!lProblem) return lMessage;
  Log::Error("{}", lProblem);
  return std::nullopt;
}

const char* DebugGenerateInboxMessageMenu::ReadHeading(InboxMessageData& aMessage) const {
  const std::optional<DateTime> lStart = DateTime::Parse(startDate->GetText());
  const std::optional<DateTime> lEnd = DateTime::Parse(endDate->GetText());
  if (messageId->GetText().empty())
    return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Missing message ID";
  if (!lStart) return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Cannot parse start date";
  if (!lEnd) return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Cannot parse end date";
  aMessage.messageId = messageId->GetText();
  aMessage.startDate = lStart->ToString();
  aMessage.endDate = lEnd->ToString();
  return nullptr;
}

const char* DebugGenerateInboxMessageMenu::ReadTitles(InboxMessageData& aMessage) const {
  for (const auto& lRow : titles) {
    const InboxText lText = lRow->Read();
    // A row lacking its code or its title is passed over without an error, since the form always
    // keeps at least one row, blank or not.
    if (lText.languageCode.empty() || lText.title.empty()) continue;
    // Compares with the texts gathered so far, so of two filled rows with the same code the second
    // is refused.
    if (aMessage.FindText(lText.languageCode))
      return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Repeated language code";
    aMessage.texts.push_back(lText);
  }
  return nullptr;
}

// The inbox withholds a gift of an item it cannot find, so such a gift is not sent at all. The catalogue is checked
// only while it is loaded; the home screen holds it.
const char* DebugGenerateInboxMessageMenu::ReadReward(InboxMessageData& aMessage) const {
  const bool lIsItem = rewardType->Value() == kItemReward;
  if (lIsItem && rewardItemId->GetText().empty())
    return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Missing item ID";
  if (lIsItem && MasterInventory::IsLoaded() && !MasterInventory::Read().Find(rewardItemId->GetText())) {
    return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Unknown item ID";
  }
  // An item gift is always a single piece; the amount field is not read for it.
  const std::optional<int> lAmount = lIsItem ? 1 : ParseInt(rewardCurrencyAmount->GetText());
  if (!lAmount) return "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: Cannot parse amount";
  aMessage.rewardTypeId = lIsItem ? "item" : "currency";
  // A currency is identified by its position in the dropdown, as text: the third option gives 2.
  // The order of CurrencyNames thus decides which currency is sent.
  aMessage.rewardId = lIsItem ? rewardItemId->GetText() : std::to_string(rewardCurrencyId->Value());
  aMessage.amount = *lAmount;
  return nullptr;
}

void DebugGenerateInboxMessageMenu::SendToSaveFile() {
  const std::optional<InboxMessageData> lMessage = CreateInboxMessage();
  // The form stays open with its contents when it is faulty or the save file refuses the message,
  // so the tester can correct it and try again.
  if (lMessage && PersistentGameData::Instance()->InboxData().TryAddMessageData(*lMessage)) SetActive(false);
}

void DebugGenerateInboxMessageMenu::SendToPlayerData() {
  SendToBackend("AddInboxMessage", PlayFabManager::CurrentUser().id,
                "[Debug Generate Inbox Message Menu] - Failed to send message to player data.");
}

void DebugGenerateInboxMessageMenu::SendToTitleData() {
  SendToBackend("AddMessageToTitleData", "",
                "[Debug Generate Inbox Message Menu] - Failed to send message to title data.");
}

void DebugGenerateInboxMessageMenu::SendToBackend(const char* aFunction, const std::string& aPlayerId,
                                                  const char* aFailure) {
  const std::optional<InboxMessageData> lMessage = CreateInboxMessage();
  if (!lMessage) return;
  // Holds the bare pointer until the reply arrives, so aFailure must outlive this call. Both
  // callers pass string literals, which do.
  const auto lOnError = [aFailure] { Log::Error("{}", aFailure); };
  PlayFabManager::ExecuteCloudScript(aFunction, ToJson(InboxPayload{aPlayerId, {*lMessage}}), true,
                                     {this, [this] { SetActive(false); }}, {this, lOnError});
}

}  // namespace zyla
