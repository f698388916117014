// Asks whether the player enjoys the game: yes leads to the store page and no to a feedback mail. Only a yes or the
// do-not-ask switch ends the prompts for good. Copy the template "menus/RatingPrompt" to show it: closing hides its
// panels, and leaves nothing over the screen, while a copy that finds the player not to be asked removes itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zyla {

class InputField;
class Toggle;

class RatingsPrompts : public Component {
 public:
  static void Describe(Type<RatingsPrompts> aType);

  static bool CheckHasAlreadyRated();
  // The last answer read from or written to the preferences; 999 is rated, or not to be asked again.
  static int HasRated;
  // Percent-encodes everything but letters, digits and "-_.", so that a space is "%20".
  static std::string MyEscapeURL(std::string_view aText);

 private:
  void Start() override;
  // The question, without the feedback form.
  void PromptRating();
  // A panel is showing: the back key closes it.
  void HoldBackKey();

  void Yes_Enjoying();
  void Not_Enjoying();
  void SendEmail();
  void CloseEmailCanvas();
  void ClosePrompt();
  // Hides both panels, and keeps the do-not-ask switch's answer.
  void CloseAllPanels();
  void NeverAskAgain();

  Ref<Object> Prompt;
  Ref<Object> EmailForm;
  Ref<Object> AndroidText;  // this platform's own words on the question
  Ref<Toggle> DontAsk;
  Ref<InputField> EmailBody;
};

}  // namespace zyla
