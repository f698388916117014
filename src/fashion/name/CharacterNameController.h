// Shows and edits the player's name. A name is filtered before it is kept, and becomes the display name at the backend
// too. In English, finishing an edit also offers the choice of pronouns for a moment, and the closet is not left while
// it is offered: a tap on Done is what ends most edits.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "state/records/Characters.h"

namespace zyla {

class BadWordFilter;
class InputField;
class Toggle;

class UIPronounSelectPanel : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIPronounSelectPanel> aType);

  void UpdateDisplay(PronounType aPronounChoice) const;

  Event<PronounType> OnPronounSelected;

 private:
  void OnCreate() override;
  Ref<Toggle> ToggleOf(PronounType aPronouns) const;

  Ref<Toggle> toggleFemale;
  Ref<Toggle> toggleMale;
  Ref<Toggle> toggleNonBinary;
};

class CharacterNameController : public Component {
 public:
  static void Describe(Type<CharacterNameController> aType);

  void EditPlayerName();
  void FinishEditPlayerName();
  // A player who leaves without ever typing a name gets the name of one who cleared the field.
  void NameIfUnnamed() const;
  void HandlePronounSelected(PronounType aPronounType);
  // From the end of an edit in English until the choice of pronouns closes.
  bool IsOfferingPronouns() const { return isOfferingPronouns; }
  // Runs the action at once, or when the choice of pronouns closes; one asked for later takes the place of one that
  // waits.
  void AfterPronounOffer(Callback<> aAction);
  // The text with bad words and web addresses starred out; aDidChange tells whether there were any.
  std::string GetFilteredText(const std::string& aString, bool& aDidChange) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void KeepName(const std::string& aName) const;
  Routine EndEditing();
  void ClosePronounsAfter(float aSeconds);
  void ClosePronouns();

  Asset<BadWordFilter> badWordFilter;
  Ref<UIPronounSelectPanel> pronounSelectPanel;
  Ref<InputField> inputField;
  Ref<Object> editButtonRaycastReceiver;
  float closePronounsWaitDuration = 1.5F;
  RoutineHandle waitToClosePronounsCoroutine;
  bool isOfferingPronouns = false;
  Callback<> afterPronounOffer;
};

}  // namespace zyla
