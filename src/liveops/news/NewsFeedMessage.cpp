/*
 * Fills one news row and reports the result to the menu through one of two stored callbacks. The
 * texts and the button come first; a row without a picture is then finished at once. Otherwise the
 * backend is asked for a download address, the file is fetched from it, and ShowPicture decodes
 * the answer. A failure at any of these steps logs its reason and ends in the error callback. Each
 * path must call exactly one callback, because the menu counts the answers to know when loading is
 * over.
 */
#include "liveops/news/NewsFeedMessage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "services/backend/ContentDownload.h"
#include "shell/localization/LocalizationManager.h"
#include "state/backend/PlayFabManager.h"
#include "state/records/NewsFeedSaveData.h"

namespace zyla {
namespace {

constexpr float kDownloadTimeoutSeconds = 10;
// Far above any picture of the feed, which has about a hundred kilobytes: a larger answer is not taken in whole.
constexpr int64_t kLargestPicture = int64_t{16} << 20;

// Tests only the beginning, and in lower case; what follows the scheme is not checked.
bool IsWebAddress(std::string_view aText) { return aText.starts_with("https://") || aText.starts_with("http://"); }

// Backslashes are turned into slashes first, so both kinds separate folders. Only a whole part
// equal to ".." counts: "a\..\b" is caught, while "a..b" is a single part and passes.
bool LeavesItsFolder(const std::string& aImageId) {
  return std::ranges::count(Split(ReplaceAll(aImageId, "\\", "/"), '/'), "..") > 0;
}

}  // namespace

void NewsFeedMessage::Describe(Type<NewsFeedMessage> aType) {
  aType.Field("messageImage", &NewsFeedMessage::messageImage)
      .Field("title", &NewsFeedMessage::title)
      .Field("body", &NewsFeedMessage::body)
      .Field("buttonText", &NewsFeedMessage::buttonText)
      .Field("messageButton", &NewsFeedMessage::messageButton)
      .Action("CommandButtonOnClick", &NewsFeedMessage::CommandButtonOnClick);
}

void NewsFeedMessage::Initialize(const NewsFeedMessageData& aData, Callback<> aOnInitializeSuccess,
                                 Callback<> aOnInitializeError) {
  // Stored before anything else, since the very next checks may already call them.
  onInitializeSuccess = std::move(aOnInitializeSuccess);
  onInitializeError = std::move(aOnInitializeError);
  messageId = aData.id;
  imageId = aData.imageId;
  if (messageId.empty() || !ShowTexts(aData)) return onInitializeError();
  // An empty command is an ordinary row without a button, so it is sorted out before ParseCommand,
  // which would log an error. A command that can't be parsed hides the button but does not fail
  // the row.
  messageButton->SetActive(!aData.messageButtonCommand.empty() && ParseCommand(aData.messageButtonCommand));
  // Stays hidden until ShowPicture has a sprite for it.
  messageImage->SetActive(false);
  imageId.empty() ? onInitializeSuccess() : RequestPicture();
}

bool NewsFeedMessage::ShowTexts(const NewsFeedMessageData& aData) {
  const std::string lCode = LocalizationManager::CurrentLanguageAbbreviation();
  const NewsFeedMessageText* lText = aData.FindText(lCode);
  if (!lText) {
    Log::Error(
        "[News Feed Message] - No localization available for message '{}'. Provide localization for the "
        "language '{}'. Defaulting to English.",
        messageId, lCode);
    lText = aData.FindText(Utilities::GetAbbreviationFromLanguage(Language::English));
  }
  // Neither the current language nor English has a text; Initialize turns this into a failure of
  // the row.
  if (!lText) return false;
  title->SetText(lText->title);
  body->SetText(lText->body);
  buttonText->SetText(lText->button);
  return true;
}

// The only command is "url <address>".
bool NewsFeedMessage::ParseCommand(const std::string& aCommand) {
  const std::vector<std::string> lWords = Split(aCommand, ' ');
  // The count is tested first, because the two words after it are read by index. Words beyond the
  // second are ignored.
  if (lWords.size() < 2 || lWords[0] != "url" || !IsWebAddress(lWords[1])) {
    Log::Error("[MarketingMessage] - Unable to parse command: {}", aCommand);
    return false;
  }
  // Set only once the whole command has passed, so a refused one leaves nothing for the button to
  // act on.
  commandString = lWords[0];
  valueString = lWords[1];
  return true;
}

void NewsFeedMessage::CommandButtonOnClick() {
  if (commandString == "url") TryOpenURL(valueString);
}

void NewsFeedMessage::TryOpenURL(const std::string& aUrl) {
  Log::Info("[News Feed Message] - Attempting to open URL: {}", aUrl);
  Device::OpenUrl(aUrl);
}

void NewsFeedMessage::RequestPicture() {
  // The id becomes part of a path below, so it is checked before any request is made.
  if (LeavesItsFolder(imageId)) return FailToLocatePicture("The name leads out of its folder");
  if (!PlayFabManager::IsLoggedIn()) return FailToLocatePicture("Not signed in");
  const auto lFetch = [this](const std::string& aUrl) {
    // The size limit and the timeout apply to the file itself; every outcome is sorted out in
    // ShowPicture.
    ContentDownload::Fetch(aUrl, kLargestPicture, {this, &NewsFeedMessage::ShowPicture}, kDownloadTimeoutSeconds);
  };
  const auto lFail = [this](const PlayFabError& aError) { FailToLocatePicture(aError.GenerateErrorReport()); };
  // An imageId of "spring" asks for "Marketing/spring.png".
  PlayFabManager::GetContentDownloadUrl("Marketing/" + imageId + ".png", {this, lFetch}, {this, lFail});
}

// Serves the failures before the download starts: a refused name, a missing login, or an error
// from the backend.
void NewsFeedMessage::FailToLocatePicture(const std::string& aReason) {
  Log::Error("[News Feed Message] - Failed to get texture download URL for image '{}'. Error: {}", imageId, aReason);
  onInitializeError();
}

void NewsFeedMessage::ShowPicture(const HttpResponse& aResponse) {
  // Tested ahead of the general error, so that an answer over the limit is not logged as a network
  // error.
  if (aResponse.tooLarge) {
    Log::Error("[News Feed Message] - Failed to fetch texture '{}'. {}.", imageId, aResponse.error);
    return onInitializeError();
  }
  if (!aResponse.error.empty()) {
    Log::Error("[News Feed Message] - Failed to fetch texture '{}'. Network Error: {}", imageId, aResponse.error);
    return onInitializeError();
  }
  // The transfer itself worked here, but the server may still have answered with an error status,
  // whose body is no picture.
  if (!aResponse.IsSuccess()) {
    Log::Error("[News Feed Message] - Failed to fetch texture '{}'. HTTP Error: {}", imageId, aResponse.status);
    return onInitializeError();
  }
  // A successful answer can still hold something other than a PNG, which leaves no texture.
  const std::shared_ptr<Texture> lTexture = Texture::FromPng(aResponse.body);
  if (!lTexture) {
    Log::Error("[News Feed Message] - Failed to fetch texture '{}'. It is not a picture.", imageId);
    return onInitializeError();
  }
  messageImage->SetSprite(Sprite::FromTexture(lTexture));
  messageImage->SetActive(true);
  onInitializeSuccess();
}

}  // namespace zyla
