/*
 * Describes the news payload as nested lists, messages that each hold one text per language, and
 * the player's read ids as a record of their own. Marking a message as read never touches the
 * message itself, and listeners are told only when an id is new to the set.
 */
#include "state/records/NewsFeedSaveData.h"

#include <algorithm>

#include "state/records/StoredCollections.h"

namespace zyla {

void NewsFeedMessageText::Describe(Type<NewsFeedMessageText> aType) {
  aType.Field("languageCode", &NewsFeedMessageText::languageCode)
      .Field("title", &NewsFeedMessageText::title)
      .Field("body", &NewsFeedMessageText::body)
      .Field("button", &NewsFeedMessageText::button);
}

void NewsFeedMessageData::Describe(Type<NewsFeedMessageData> aType) {
  aType.Field("id", &NewsFeedMessageData::id)
      .Field("imageId", &NewsFeedMessageData::imageId)
      .Field("text", &NewsFeedMessageData::text)
      .Field("messageButtonCommand", &NewsFeedMessageData::messageButtonCommand);
}

const NewsFeedMessageText* NewsFeedMessageData::FindText(std::string_view aLanguageCode) const {
  // The codes must match exactly, so "en" does not find "en-US". Falling back to another language
  // is up to the caller. The pointer leads into the text vector and is good only while that vector
  // is unchanged.
  const auto lText = std::ranges::find(text, aLanguageCode, &NewsFeedMessageText::languageCode);
  return lText == text.end() ? nullptr : &*lText;
}

void NewsFeedMessagePayload::Describe(Type<NewsFeedMessagePayload> aType) {
  aType.Field("messages", &NewsFeedMessagePayload::messages);
}

void NewsFeedSaveData::Describe(Type<NewsFeedSaveData> aType) {
  aType.Field("readMessageArray", &NewsFeedSaveData::readMessageIds);
}

}  // namespace zyla
