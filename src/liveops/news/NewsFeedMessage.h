// One row of the news: a title, a text, and perhaps a downloaded picture and a button that opens a web page.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace zyla {

class Image;
class Text;
struct HttpResponse;
struct NewsFeedMessageData;

class NewsFeedMessage : public Component {
 public:
  static void Describe(Type<NewsFeedMessage> aType);

  // Exactly one of the two is called: at once, or after the picture's download.
  void Initialize(const NewsFeedMessageData& aData, Callback<> aOnInitializeSuccess, Callback<> aOnInitializeError);

  const std::string& MessageId() const { return messageId; }

 private:
  bool ShowTexts(const NewsFeedMessageData& aData);
  bool ParseCommand(const std::string& aCommand);
  void CommandButtonOnClick();
  static void TryOpenURL(const std::string& aUrl);
  void RequestPicture();
  void FailToLocatePicture(const std::string& aReason);
  void ShowPicture(const HttpResponse& aResponse);

  Ref<Image> messageImage;
  Ref<Text> title;
  Ref<Text> body;
  Ref<Text> buttonText;
  Ref<Object> messageButton;

  std::string messageId;
  std::string imageId;
  std::string commandString;  // what the button does: only "url" is known
  std::string valueString;
  Callback<> onInitializeSuccess;
  Callback<> onInitializeError;
};

}  // namespace zyla
