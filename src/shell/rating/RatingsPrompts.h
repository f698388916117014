// Asks whether the player enjoys the game: yes leads to the store page and no to a feedback mail. Only a yes or the
// do-not-ask switch ends the prompts for good. Copy the template "menus/RatingPrompt" to show it; the copy removes
// itself when it is closed, and at once if the player is not to be asked.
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
  // Percent-encodes everything but letters, digits and "-_.", so that a space is "%20".
  static std::string MyEscapeURL(std::string_view aText);

 private:
  void Start() override;
  // The question, without the feedback form.
  void PromptRating();

  void Yes_Enjoying();
  void Not_Enjoying();
  void SendEmail();
  void ClosePrompt();
  void CloseAllPanels();

  Ref<Object> Prompt;
  Ref<Object> EmailForm;
  Ref<Toggle> DontAsk;
  Ref<InputField> EmailBody;
};

}  // namespace zyla
