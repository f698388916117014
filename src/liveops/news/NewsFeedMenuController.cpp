/*
 * Builds the news rows from the cached title data and keeps them hidden until every row has
 * reported success or failure. Each row answers through one of two callbacks; both raise the same
 * counter, and the answer that completes it swaps the loading screen for the content. Rows that
 * succeed are collected in messages, which is also what an opening marks as read. The saved set of
 * read ids decides whether a new row lights the badge.
 */
#include "liveops/news/NewsFeedMenuController.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "liveops/BackendPayload.h"
#include "liveops/news/NewsFeedMessage.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

NewsFeedSaveData& ReadMessages() { return PersistentGameData::Instance()->NewsFeedData(); }

}  // namespace

void NewsFeedMenuController::Describe(Type<NewsFeedMenuController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("loadingScreen", &NewsFeedMenuController::loadingScreen)
      .Field("content", &NewsFeedMenuController::content)
      .Field("contentCanvasGroup", &NewsFeedMenuController::contentCanvasGroup)
      .Field("messageTemplate", &NewsFeedMenuController::messageTemplate)
      .Field("notificationObj", &NewsFeedMenuController::notificationObj)
      .Field("errorMessage", &NewsFeedMenuController::errorMessage)
      .Field("emptyMessage", &NewsFeedMenuController::emptyMessage);
}

void NewsFeedMenuController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  // The error object doubles as the flag for a failed load. In that case the feed is rebuilt and
  // nothing is marked as read on this opening.
  if (errorMessage->IsActiveSelf()) return Initialize();
  for (const auto& lMessage : messages) ReadMessages().Add(lMessage->MessageId());
  ShowBadge(false);
}

void NewsFeedMenuController::Initialize() {
  // The counter has to start again at zero with each load, or answers from the last one would end
  // the new one too early.
  messageInitializationAttempts = 0;
  ShowBadge(false);
  // A payload that can't be read becomes an empty one, so the menu then shows its empty text
  // rather than an error.
  payload = ReadBackendPayload<NewsFeedMessagePayload>(PlayFabManager::TitleDataCache(),
                                                       PlayFabManager::MARKETING_MESSAGES_KEY)
                .value_or(NewsFeedMessagePayload());
  InstantiateNewFeedMessages();
}

void NewsFeedMenuController::InstantiateNewFeedMessages() {
  content->DestroyChildren();
  messages.clear();
  // Hidden through alpha rather than by deactivation, so the rows stay active while they load.
  contentCanvasGroup->alpha = 0;
  loadingScreen->SetActive(true);
  errorMessage->SetActive(false);
  emptyMessage->SetActive(payload.messages.empty());
  for (const NewsFeedMessageData& lData : payload.messages) AddRow(lData);
  // With no rows there is no callback to end the loading, so it is ended here.
  if (payload.messages.empty()) FinishIfAllAnswered();
}

void NewsFeedMenuController::AddRow(const NewsFeedMessageData& aData) {
  const auto lRow = messageTemplate->Instantiate<NewsFeedMessage>(content);
  // A row may answer before this call returns, for instance when it has no picture. The counter is
  // compared with the payload's size, not with the rows made so far, so such an early answer can't
  // end the loading of a longer feed.
  lRow->Initialize(aData, {this, [this, lRow] { OnMessageInitialized(lRow); }},
                   {this, [this, lRow] { OnMessageFailed(lRow); }});
  if (!ReadMessages().Contains(lRow->MessageId())) ShowBadge(true);
}

void NewsFeedMenuController::OnMessageInitialized(const Ref<NewsFeedMessage>& aMessage) {
  ++messageInitializationAttempts;
  // Rows are kept in the order in which they answer, which can differ from the payload's order.
  messages.push_back(aMessage);
  Log::Info("[News Feed Menu Controller] - Message '{}' initialized successfully.", aMessage->MessageId());
  FinishIfAllAnswered();
}

void NewsFeedMenuController::OnMessageFailed(const Ref<NewsFeedMessage>& aMessage) {
  ++messageInitializationAttempts;
  aMessage->GetObject().Destroy();
  Log::Error("[News Feed Menu Controller] - Message '{}' failed to initialize.", aMessage->MessageId());
  FinishIfAllAnswered();
}

void NewsFeedMenuController::FinishIfAllAnswered() {
  // Successes and failures count alike: with 3 messages the first two answers return here, and the
  // third goes on.
  if (messageInitializationAttempts < payload.messages.size()) return;
  Log::Info("[News Feed Menu Controller] - Loading finished.");
  loadingScreen->SetActive(false);
  contentCanvasGroup->alpha = 1;
  // Of 5 messages with 4 successes, the four rows are shown together with the error.
  errorMessage->SetActive(messages.size() < payload.messages.size());
}

void NewsFeedMenuController::ShowBadge(bool aShown) const {
  if (notificationObj) notificationObj->SetActive(aShown);
}

}  // namespace zyla
