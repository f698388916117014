// The home screen's news, from the title data. It loads as the scene starts, so that its badge can tell of unread
// messages. Opening it marks them read, or, after a failure, loads them all again.
#pragma once

#include <vector>

#include "shell/panels/PopupMenuController.h"
#include "state/records/NewsFeedSaveData.h"

namespace zyla {

class Group;
class NewsFeedMessage;
class Template;

class NewsFeedMenuController : public PopupMenuController {
 public:
  static void Describe(Type<NewsFeedMenuController> aType);

 private:
  void Start() override { Initialize(); }
  void PrepareOpen() override;

  void Initialize();
  void InstantiateNewFeedMessages();
  void AddRow(const NewsFeedMessageData& aData);
  void OnMessageInitialized(const Ref<NewsFeedMessage>& aMessage);
  void OnMessageFailed(const Ref<NewsFeedMessage>& aMessage);
  void FinishIfAllAnswered();
  void ShowBadge(bool aShown) const;

  Ref<Object> loadingScreen;
  Ref<Object> content;
  Ref<Group> contentCanvasGroup;
  Asset<Template> messageTemplate;
  Ref<Object> notificationObj;
  Ref<Object> errorMessage;
  Ref<Object> emptyMessage;

  NewsFeedMessagePayload payload;
  std::vector<Ref<NewsFeedMessage>> messages;  // those that succeeded
  size_t messageInitializationAttempts = 0;
};

}  // namespace zyla
