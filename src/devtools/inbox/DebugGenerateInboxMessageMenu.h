// The overlay's form for writing a gift and mailing it: into this save, to this player's account, or to every player.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/records/InboxSaveData.h"

namespace zyla {

class DebugGenerateInboxMessageMenu;
class Dropdown;
class InputField;
class Template;

// The message's title in one language.
class DebugInboxMessageTitleInstance : public Component {
 public:
  static void Describe(Type<DebugInboxMessageTitleInstance> aType);

  InboxText Read() const;
  void Delete();

  Ref<DebugGenerateInboxMessageMenu> parent;

 private:
  Ref<InputField> languageCode, title;
};

class DebugGenerateInboxMessageMenu : public Component {
 public:
  static void Describe(Type<DebugGenerateInboxMessageMenu> aType);

  // The last row stays.
  void DeleteTitleInstance(const DebugInboxMessageTitleInstance& aRow);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CreateTitleInstance();
  void ToggleRewardType(int aRewardType);

  // Nothing, and an error line, when the form is not filled in properly.
  std::optional<InboxMessageData> CreateInboxMessage() const;
  // Each answers what is wrong with its part of the form, or null.
  const char* ReadHeading(InboxMessageData& aMessage) const;
  const char* ReadTitles(InboxMessageData& aMessage) const;
  const char* ReadReward(InboxMessageData& aMessage) const;

  void SendToSaveFile();
  void SendToPlayerData();
  void SendToTitleData();
  void SendToBackend(const char* aFunction, const std::string& aPlayerId, const char* aFailure);

  Ref<InputField> messageId, rewardItemId, rewardCurrencyAmount, startDate, endDate;
  Ref<Dropdown> rewardType, rewardCurrencyId;
  Ref<Object> titlePanel, rewardItemPanel, rewardCurrencyPanel;
  Asset<Template> titleTemplate;
  std::vector<Ref<DebugInboxMessageTitleInstance>> titles;
};

}  // namespace zyla
