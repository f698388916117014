// The news: the messages as the title data carries them, and which of them the player has seen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct NewsFeedMessageText {
  static void Describe(Type<NewsFeedMessageText> aType);

  std::string languageCode;
  std::string title;
  std::string body;
  std::string button;
};

struct NewsFeedMessageData {
  static void Describe(Type<NewsFeedMessageData> aType);

  // The first text in that language, or null.
  const NewsFeedMessageText* FindText(std::string_view aLanguageCode) const;

  std::string id;
  std::string imageId;
  std::vector<NewsFeedMessageText> text;
  std::string messageButtonCommand;
};

struct NewsFeedMessagePayload {
  static void Describe(Type<NewsFeedMessagePayload> aType);

  std::vector<NewsFeedMessageData> messages;
};

class NewsFeedSaveData : public SaveRecord {
 public:
  static void Describe(Type<NewsFeedSaveData> aType);

  bool Add(const std::string& aId) { return AnnounceIf(readMessageIds.Add(aId)); }
  bool Contains(const std::string& aId) const { return readMessageIds.Contains(aId); }

 private:
  OrderedSet<std::string> readMessageIds;
};

}  // namespace zyla
