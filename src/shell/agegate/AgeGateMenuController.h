// Asks the player's age before the settings and before anything that costs money. An adult on record passes without
// seeing it; anyone else must answer every time. Prime it before each use, then open it or push it on a menu stack.
//
// This form takes a birth year on a keypad or a birth date from three lists, whichever its template has.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "foundation/utilities/Language.h"
#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Button;
class Dropdown;
class Image;
class Text;

class AgeGateMenuController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<AgeGateMenuController> aType);

  // Replaces every listener of the three answers. Any of the callbacks may be empty.
  void PrimeAgeGate(Callback<> aOnSuccess, Callback<> aOnFailure, Callback<> aOnAbort, bool aIsClosable);

  // For an adult on record it stays closed, and OnQuerySuccess is raised before this returns.
  void Open(Callback<> aStartAction = {}, Callback<> aCompleteAction = {}) override;
  void AbortQuery() const { OnQueryAbort.Raise(); }
  void ExitMenuPressed();

  // The date that the three lists give.
  int GetYearValue() const;
  int GetMonthValue() const;
  int GetDayValue() const;
  // Fills the month list with the month names of the player's language, whichever language the change names.
  void UpdateMonthOptions(Language aLanguage, const std::string& aLanguageKey);

  // At most one of these is raised for each opening.
  Event<> OnQuerySuccess;  // an adult
  Event<> OnQueryFailure;  // a child
  Event<> OnQueryAbort;    // the player left

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void PrepareOpen() override;
  virtual void ReportConfirmPressed();

  void Answer(bool aIsAdult);

  Ref<Dropdown> yearDropdown;
  Ref<Button> confirmButton;
  float ageThreshold = 16;

 private:
  void keyboardFunction(const std::string& aNumber);
  void backSpace();
  void SetYear(std::string aDigits);

  void FillDateLists();
  std::optional<DateTime> SelectedDateTime() const;
  void AssembleDateTime();

  void QueryAgeGate(DateTime aBirthDate);

  static constexpr double daysPerYear = 365.2425;

  std::string year;
  int yearIndex = 0;  // how many digits are typed
  int birthYear = 0;  // once four are
  std::vector<Ref<Text>> NumberHolders;
  Ref<Dropdown> monthDropdown;
  Ref<Dropdown> dayDropdown;
  Ref<Image> buttonImage;
  Ref<Button> closeButton;
  bool selectedDateIsValid = true;
  DateTime selectedDateTime;
  DateTime queryDateTime;
  TimeSpan queryTimeSpan;
  bool isAsking = false;
};

// The gate of the first start, where the player picks an age from a list, and for fun a favourite among the cast.
class MasterAgeGateMenuController : public AgeGateMenuController {
 public:
  static void Describe(Type<MasterAgeGateMenuController> aType);

 private:
  void OnCreate() override;
  // The age list has no months to fill.
  void OnEnable() override {}
  void OnDisable() override {}
  void ReportConfirmPressed() override;

  void PopulateYearDropdown();
  void ShowErrorMessage();
  void YearSelected(int aValue);
  void SetConfirmButtonColors(bool aEnabled);
  void SelectFavoriteZyla(const std::string& aHighlight);

  Ref<Object> selectedHighlight;
  Ref<Object> errorMessage;
  Color enabledColor;
  Color highlightedColor;
};

}  // namespace zyla
