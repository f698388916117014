/*
 * Gathers messages from the title data, the player's backend data and the local save, and shows a
 * row for each one that is due and has a reward. Rebuild fills the caches and loads the catalogue,
 * then BuildRows judges the messages and creates the rows. Claims of backend messages are written
 * to the server before they are paid; the others are paid at once. Both end in
 * RewardAndDeactivate. The set pendingWrites holds the ids whose write is still unanswered.
 */
#include "liveops/inbox/InboxMenuController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "liveops/BackendPayload.h"
#include "shell/audio/AudioManager.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

using PlayFabManager::INBOX_KEY;

// PersistentGameData must exist before the menu is created, since OnCreate already comes here.
InboxSaveData& LocalInbox() { return PersistentGameData::Instance()->InboxData(); }

// Works on its own copy, so a claim can send the shortened list while inboxCache keeps the message
// until the write succeeds.
InboxPayload Without(const std::string& aMessageId, InboxPayload aPayload) {
  std::erase_if(aPayload.messages, [&](const InboxMessageData& a) { return a.messageId == aMessageId; });
  return aPayload;
}

}  // namespace

void InboxMenuController::Describe(Type<InboxMenuController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("content", &InboxMenuController::content)
      .Field("messageTemplate", &InboxMenuController::messageTemplate)
      .Field("collectAllButton", &InboxMenuController::collectAllButton)
      .Field("inboxNotification", &InboxMenuController::inboxNotification)
      .Field("inboxEmptyTextContainer", &InboxMenuController::inboxEmptyTextContainer)
      .Field("claimEffect", &InboxMenuController::claimEffect)
      .Action("CollectAllRewards", &InboxMenuController::CollectAllRewards);
}

void InboxMenuController::OnCreate() {
  PopupMenuController::OnCreate();
  // Only marks the change: several in one frame cost a single rebuild, and rows are not destroyed
  // in the middle of a claim that touches the save.
  LocalInbox().OnDataChanged.Add(this, [this] { isDirty = true; });
}

void InboxMenuController::OnEndOfFrame() {
  // The mark is cleared before rebuilding, so a change made during the rebuild is kept for the
  // next pass.
  if (std::exchange(isDirty, false)) Rebuild();
}

// A new player's visits end before they get to the inbox.
void InboxMenuController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  claimEffect->SetActive(false);
  if (!wasInitialized) Initialize();
}

void InboxMenuController::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  if (!IsOpening()) SetActive(false);
}

void InboxMenuController::Initialize() {
  // The fetch is made once for each menu. If it fails, or nobody is signed in, Rebuild falls back
  // on the cached user data.
  wasInitialized = true;
  if (!PlayFabManager::IsLoggedIn()) return Rebuild();
  PlayFabManager::GetUserData(INBOX_KEY, PlayFabManager::CurrentUser().id,
                              {this, &InboxMenuController::ReceiveUserData}, {this, &InboxMenuController::Rebuild});
}

void InboxMenuController::ReceiveUserData(const BackendData& aData) {
  if (aData.Contains(INBOX_KEY)) {
    // A payload that can't be read counts as an empty inbox. If the key is missing altogether,
    // inboxCache is left alone and Rebuild tries the cached copy.
    inboxCache = ReadBackendPayload<InboxPayload>(aData, INBOX_KEY).value_or(InboxPayload());
    PlayFabManager::CurrentUser().cachedUserData[INBOX_KEY] = ToJson(*inboxCache).Dump();
  }
  Rebuild();
}

// The bundle manager hosts the wait, because the menu is inactive while it is closed.
void InboxMenuController::Rebuild() {
  // Read only while nothing is held, so a rebuild doesn't bring back messages already taken out of
  // inboxCache.
  if (!inboxCache)
    inboxCache = ReadBackendPayload<InboxPayload>(PlayFabManager::CurrentUser().cachedUserData, INBOX_KEY);
  if (!titleInboxCache) titleInboxCache = ReadBackendPayload<InboxPayload>(PlayFabManager::TitleDataCache(), INBOX_KEY);
  // Rewards are looked up in the catalogue, so the rows wait until it has been read. Later
  // rebuilds skip the load.
  if (!masterInventory.IsEmpty()) return BuildRows();
  AssetBundleManager& lBundles = *AssetBundleManager::Instance();
  lBundles.StartRoutine(lBundles.EnsureLoaded(UnlockableContentInventory::kMasterBundle,
                                              {this, &InboxMenuController::ReadCatalogueAndBuild}));
}

void InboxMenuController::ReadCatalogueAndBuild() {
  const auto lText = AssetBundleManager::Instance()->LoadAsset<TextAsset>(UnlockableContentInventory::kMasterBundle,
                                                                          UnlockableContentInventory::kMasterAsset);
  // Without the text the inventory stays empty: the rows are built anyway, and the next Rebuild
  // tries the load again.
  if (lText) masterInventory = UnlockableContentInventory::Read(lText->text);
  BuildRows();
}

void InboxMenuController::BuildRows() {
  content->DestroyChildren();
  // Has to be emptied before the rows are added, because Judge looks in it for duplicates.
  messages.clear();
  // The order decides who wins when two sources share an id: a message in both the title data and
  // the save gets the title data's row, and the second is withheld.
  if (titleInboxCache) AddRows(titleInboxCache->messages, Origin::GLOBAL);
  if (inboxCache) AddRows(inboxCache->messages, Origin::SERVER);
  AddRows(LocalInbox().Messages(), Origin::LOCAL);
  RefreshFrame();
}

// Takes a copy, since discarding changes the source.
void InboxMenuController::AddRows(std::vector<InboxMessageData> aMessages, Origin aOrigin) {
  for (const InboxMessageData& lMessage : aMessages) {
    const Verdict lVerdict = Judge(lMessage);
    if (lVerdict == Verdict::Discard) RemoveFromSource(lMessage.messageId, aOrigin);
    if (lVerdict != Verdict::Show) continue;
    // A message that yields no reward gets no row, but stays in its source.
    if (std::optional<InboxReward> lReward = InboxReward::Of(lMessage, masterInventory)) {
      messages.push_back(messageTemplate->Instantiate<InboxMessage>(content));
      messages.back()->Initialize(this, std::move(*lReward), aOrigin);
    }
  }
}

// Discard removes the message from its source, while Withhold only leaves it out of this build.
// Expiry is tested before the claimed check, so an expired message goes even if it was claimed.
// Both dates are inclusive: at the exact start or end the message still shows.
InboxMenuController::Verdict InboxMenuController::Judge(const InboxMessageData& aMessage) const {
  const std::string& lId = aMessage.messageId;
  if (lId.empty()) {
    Log::Error("[Inbox Menu Controller] - Inbox Message missing ID. Discarding message.");
    return Verdict::Discard;
  }
  const auto lRule = [&lId](Verdict aVerdict, std::string_view aWhy) {
    Log::Info("[Inbox Menu Controller] - Inbox Message with ID '{}{}", lId, aWhy);
    return aVerdict;
  };
  const DateTime lNow = PlayFabManager::ServerTime();
  if (lNow > ReadStoredDate(aMessage.endDate)) {
    return lRule(Verdict::Discard, "' has expired. Discarding message.");
  }
  if (lNow < ReadStoredDate(aMessage.startDate)) {
    return lRule(Verdict::Withhold, "' is waiting to trigger. Witholding message.");
  }
  if (LocalInbox().IsMessageClaimed(lId)) return lRule(Verdict::Withhold, "' already claimed. Witholding message.");
  if (FindRow(lId)) return lRule(Verdict::Withhold, "' already exists. Witholding message.");
  return Verdict::Show;
}

// The game never writes title data.
void InboxMenuController::RemoveFromSource(const std::string& aMessageId, Origin aOrigin) {
  if (aOrigin == Origin::LOCAL) LocalInbox().TryRemoveMessageData(aMessageId);
  // Changes only the copy in memory. The server loses a discarded message with the next claim,
  // which sends this list.
  if (aOrigin == Origin::SERVER) inboxCache = Without(aMessageId, *inboxCache);
}

// Collect All shows while there are rows, and takes a tap only while one of them can be collected.
void InboxMenuController::RefreshFrame() const {
  inboxEmptyTextContainer->SetActive(messages.empty());
  collectAllButton->SetActive(!messages.empty());
  collectAllButton->Get<Button>()->SetInteractable(FirstCollectable() != messages.end());
  if (inboxNotification) inboxNotification->SetActive(!messages.empty());
}

// A row whose currency is full waits, as its own button does, or its reward would be lost. So does one whose claim
// is under way.
std::vector<Ref<InboxMessage>>::const_iterator InboxMenuController::FirstCollectable() const {
  return std::ranges::find_if(messages, [this](const Ref<InboxMessage>& aRow) {
    return aRow->CanBePaid() && !pendingWrites.Contains(aRow->Reward().message.messageId);
  });
}

void InboxMenuController::CollectAllRewards() {
  const auto lRow = FirstCollectable();
  // Passes itself on as the callback, so each finished claim looks for the next row. With three
  // rows and the middle one full, it claims the first, then the third, and stops. A failed write
  // never calls back, which ends the chain too.
  if (lRow != messages.end()) Claim(**lRow, {this, &InboxMenuController::CollectAllRewards});
}

void InboxMenuController::Claim(const InboxMessage& aRow, Callback<> aOnRewardClaimed) {
  if (aRow.Origin() == Origin::SERVER) return ClaimFromBackend(aRow.Reward(), aOnRewardClaimed);
  RewardAndDeactivate(aRow.Reward(), aRow.Origin(), aOnRewardClaimed);
}

void InboxMenuController::ClaimFromBackend(const InboxReward& aReward, const Callback<>& aOnRewardClaimed) {
  const std::string lId = aReward.message.messageId;
  // A second tap while the write is under way ends here, so the reward is paid once.
  if (!pendingWrites.Add(lId)) return;
  RefreshFrame();
  if (!PlayFabManager::IsLoggedIn()) return HandleWriteFailed(lId, "Not signed in");

  // The player may have left the scene by the time the backend answers.
  const auto lPay = [lMenu = Ref(this), aReward, aOnRewardClaimed] {
    if (lMenu) return lMenu->RewardAndDeactivate(aReward, Origin::SERVER, aOnRewardClaimed);
    // The server has already dropped the message, so the reward must be paid even without a menu.
    aReward.Claim();
    aOnRewardClaimed();
  };
  const auto lFail = [this, lId](const PlayFabError& aError) { HandleWriteFailed(lId, aError.GenerateErrorReport()); };
  // Success belongs to the whole run, so that it outlives the scene; failure only concerns the
  // menu and is tied to it.
  PlayFabManager::SetUserData(INBOX_KEY, ToJson(Without(lId, *inboxCache)).Dump(), {Owner::Run(), lPay}, {this, lFail});
}

void InboxMenuController::HandleWriteFailed(const std::string& aMessageId, const std::string& aReport) {
  // The id is freed and the row stays, so the player can try again.
  pendingWrites.Remove(aMessageId);
  RefreshFrame();
  Log::Error("[Inbox Message] - Unable to process inbox reward: {}", aReport);
  PlayUiSound("Error");
}

void InboxMenuController::RewardAndDeactivate(const InboxReward& aReward, Origin aOrigin,
                                              const Callback<>& aOnRewardClaimed) {
  // Copied first, because aReward may refer into the row that RemoveMessage destroys. For the same
  // reason Claim comes before the removal.
  const std::string lId = aReward.message.messageId;
  pendingWrites.Remove(lId);
  RemoveFromSource(lId, aOrigin);
  aReward.Claim();
  // A rebuild may have replaced or dropped the row since the claim began, so it is looked up by
  // id.
  if (const Ref<InboxMessage> lRow = FindRow(lId)) RemoveMessage(lRow);
  // Collecting them all claims the rows a frame or two apart: their chimes would pile up into one loud, clipped sound.
  if (const auto lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    lAudio->PlaySoundUnlessAlreadyPlaying(lAudio->cachedDatabase->GetFirstClip("Reward"), kUiChannel,
                                          {.soundKey = "Reward"});
  }
  // Called last, when the row is gone, so that CollectAllRewards sees only what is left.
  aOnRewardClaimed();
}

void InboxMenuController::RemoveMessage(const Ref<InboxMessage>& aRow) {
  // Switching it off and on again restarts the effect, now at the row's place, which must be read
  // before the row is destroyed.
  claimEffect->SetActive(false);
  claimEffect->SetWorldPosition(aRow->GetObject().WorldPosition());
  claimEffect->SetActive(true);
  // The argument must not be an element of messages itself, since erasing shifts them and aRow is
  // still used below. The caller passes the copy that FindRow returns.
  std::erase(messages, aRow);
  aRow->GetObject().Destroy();
  RefreshFrame();
}

Ref<InboxMessage> InboxMenuController::FindRow(const std::string& aMessageId) const {
  const auto lFound = std::ranges::find_if(messages, [&](const auto& aRow) { return aRow->MessageId() == aMessageId; });
  return lFound == messages.end() ? nullptr : *lFound;
}

}  // namespace zyla
