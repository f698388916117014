/*
 * Collects an age or a birth date, compares it with ageThreshold and raises at most one answer for
 * each opening. PrimeAgeGate installs the listeners, and Open either answers at once for a known
 * adult or shows the form. The keypad, the date lists or the age list then lead to Answer, while
 * leaving leads to ExitMenuPressed. PrepareOpen sets isAsking, and whichever way out comes first
 * clears it, so later presses raise no second answer. The derived gate uses one list of ages and
 * answers without a date.
 */
#include "shell/agegate/AgeGateMenuController.h"

#include "engine/Engine.h"
#include "engine/platform/Culture.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "shell/localization/LocalizationManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr size_t kYearDigits = 4;
constexpr int kLatestListedYear = 2020;
constexpr int kOldestListedAge = 100;
constexpr Color kGrey{0.5F, 0.5F, 0.5F};

std::vector<std::string> NumberTexts(int aFirst, int aCount, int aStep = 1) {
  std::vector<std::string> lTexts;
  for (int i = 0; i < aCount; ++i) lTexts.push_back(std::to_string(aFirst + i * aStep));
  return lTexts;
}

}  // namespace

void AgeGateMenuController::Describe(Type<AgeGateMenuController> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("NumberHolders", &AgeGateMenuController::NumberHolders)
      .Field("monthDropdown", &AgeGateMenuController::monthDropdown)
      .Field("dayDropdown", &AgeGateMenuController::dayDropdown)
      .Field("yearDropdown", &AgeGateMenuController::yearDropdown)
      .Field("confirmButton", &AgeGateMenuController::confirmButton)
      .Field("buttonImage", &AgeGateMenuController::buttonImage)
      .Field("closeButton", &AgeGateMenuController::closeButton)
      .Field("ageThreshold", &AgeGateMenuController::ageThreshold)
      .Action("keyboardFunction", &AgeGateMenuController::keyboardFunction)
      .Action("backSpace", &AgeGateMenuController::backSpace)
      .Action("AssembleDateTime", &AgeGateMenuController::AssembleDateTime)
      .Action("ReportConfirmPressed", &AgeGateMenuController::ReportConfirmPressed)
      .Action("ExitMenuPressed", &AgeGateMenuController::ExitMenuPressed);
}

void AgeGateMenuController::PrimeAgeGate(Callback<> aOnSuccess, Callback<> aOnFailure, Callback<> aOnAbort,
                                         bool aIsClosable) {
  for (Event<>* lAnswer : {&OnQuerySuccess, &OnQueryFailure, &OnQueryAbort}) lAnswer->Clear();
  OnQuerySuccess.Add(std::move(aOnSuccess));
  OnQueryFailure.Add(std::move(aOnFailure));
  OnQueryAbort.Add(std::move(aOnAbort));
  if (closeButton) closeButton->SetInteractable(aIsClosable);
}

void AgeGateMenuController::Open(Callback<> aStartAction, Callback<> aCompleteAction) {
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  // The form is skipped only when a record exists, an age was given and the player is not a child.
  // A missing record counts as unknown, so the gate asks.
  if (!lGame || !lGame->ageGiven || lGame->isKid) {
    OpenCloseComponentBase::Open(std::move(aStartAction), std::move(aCompleteAction));
    return;
  }
  // Raised before the answer, in the same order as in Answer, so that a success listener can open
  // the next menu. The two actions passed in are not run on this path.
  OnCloseStart.Raise(nullptr);
  Log::Info(
      "[Age Gate Menu Controller] - Canceling the opening of the age gate since the user is older than the threshold");
  OnQuerySuccess.Raise();
}

void AgeGateMenuController::ExitMenuPressed() {
  // Both the exit action and the back action lead here, so a second call, or one after an answer,
  // stops at this line and raises no abort.
  if (!std::exchange(isAsking, false)) return;
  SetYear({});
  Close({}, {}, true);
  AbortQuery();
}

void AgeGateMenuController::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  if (monthDropdown && dayDropdown && yearDropdown) FillDateLists();
}

void AgeGateMenuController::OnEnable() {
  OpenCloseComponentBase::OnEnable();
  // The language may have changed while this was disabled and not listening, so the months are
  // filled once before the subscription.
  UpdateMonthOptions(LocalizationManager::CurrentLanguage(), LocalizationManager::CurrentLanguageAbbreviation());
  if (const auto lLanguages = LocalizationManager::Instance()) {
    lLanguages->OnLanguageChange.Add(this, &AgeGateMenuController::UpdateMonthOptions);
  }
}

void AgeGateMenuController::OnDisable() {
  OpenCloseComponentBase::OnDisable();
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void AgeGateMenuController::UpdateMonthOptions(Language /*aLanguage*/, const std::string& /*aLanguageKey*/) {
  if (!monthDropdown) return;
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  const Language lSelected = lGame ? lGame->SelectedLanguage() : LocalizationManager::CurrentLanguage();
  const std::string lCulture = LocalizationManager::GetCultureString(Utilities::GetAbbreviationFromLanguage(lSelected));
  std::vector<std::string> lMonths = Culture::MonthNames(lCulture);
  // A blank name would make an empty entry to choose. The remaining names must stay in calendar
  // order, since GetMonthValue takes entry 0 as month 1.
  std::erase_if(lMonths, [](const std::string& aName) { return aName.find_first_not_of(' ') == std::string::npos; });
  monthDropdown->SetOptions(std::move(lMonths));
}

void AgeGateMenuController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  isAsking = true;
  SetYear({});
  for (const Ref<Dropdown>& lList : {dayDropdown, monthDropdown, yearDropdown}) {
    // In the form with three lists, entry 0 of each puts the choice back to 1 January 2020. A
    // template may lack some of the lists.
    if (lList) lList->SetValue(0);
  }
  HoldBackAction({this, &AgeGateMenuController::ExitMenuPressed});
}

// The gate leaves its menu stack before it answers, so that the answer can push the menu that it stood before.
void AgeGateMenuController::Answer(bool aIsAdult) {
  if (!std::exchange(isAsking, false)) return;
  Close();
  OnCloseStart.Raise(nullptr);
  (aIsAdult ? OnQuerySuccess : OnQueryFailure).Raise();
}

void AgeGateMenuController::keyboardFunction(const std::string& aNumber) {
  if (!isAsking) return;
  SetYear(year + aNumber);
  // The fourth digit answers without a confirm press. The year counts from its first day, so 1990
  // becomes 1 January 1990; digits that make no date are cleared for another try.
  if (year.size() < kYearDigits) return;
  birthYear = ParseInt(year).value_or(0);
  const std::optional<DateTime> lBirthDate = DateTime::From(birthYear, 1, 1);
  lBirthDate ? QueryAgeGate(*lBirthDate) : SetYear({});
}

void AgeGateMenuController::backSpace() {
  if (isAsking && !year.empty()) SetYear(year.substr(0, year.size() - 1));
}

void AgeGateMenuController::SetYear(std::string aDigits) {
  year = std::move(aDigits);
  yearIndex = static_cast<int>(year.size());
  for (size_t i = 0; i < NumberHolders.size(); ++i) NumberHolders[i]->SetText(i < year.size() ? year.substr(i, 1) : "");
}

void AgeGateMenuController::FillDateLists() {
  dayDropdown->SetOptions(NumberTexts(1, 31));
  yearDropdown->SetOptions(NumberTexts(kLatestListedYear, kOldestListedAge, -1));
}

// The lists hold positions, not values: year entry 30 is 1990, month entry 0 is 1 and day entry 30
// is 31.
int AgeGateMenuController::GetYearValue() const { return kLatestListedYear - yearDropdown->Value(); }
int AgeGateMenuController::GetMonthValue() const { return monthDropdown->Value() + 1; }
int AgeGateMenuController::GetDayValue() const { return dayDropdown->Value() + 1; }

// The day list runs to 31 whatever the month, so a choice such as 31 February is possible and
// gives no value.
std::optional<DateTime> AgeGateMenuController::SelectedDateTime() const {
  return DateTime::From(GetYearValue(), GetMonthValue(), GetDayValue());
}

void AgeGateMenuController::AssembleDateTime() {
  const std::optional<DateTime> lDate = SelectedDateTime();
  selectedDateIsValid = lDate.has_value();
  if (lDate) selectedDateTime = *lDate;
  if (!selectedDateIsValid) Log::Info("This is an invalid date");
  buttonImage->color = selectedDateIsValid ? Color() : kGrey;
}

void AgeGateMenuController::ReportConfirmPressed() {
  // Reads the lists afresh instead of using selectedDateTime, which keeps the last valid date, so
  // a press on an invalid choice does nothing.
  if (const std::optional<DateTime> lBirthDate = SelectedDateTime()) QueryAgeGate(*lBirthDate);
}

void AgeGateMenuController::QueryAgeGate(DateTime aBirthDate) {
  queryDateTime = aBirthDate;
  queryTimeSpan = PlayFabManager::ServerTime() - aBirthDate;
  // The age is counted in days. With a threshold of 16, 5844 days give about 16.0003 and pass,
  // while 5843 give about 15.998 and do not.
  Answer(queryTimeSpan.Days() / daysPerYear > ageThreshold);
}

void MasterAgeGateMenuController::Describe(Type<MasterAgeGateMenuController> aType) {
  AgeGateMenuController::Describe(aType);
  aType.Field("errorMessage", &MasterAgeGateMenuController::errorMessage)
      .Action("SelectFavoriteZyla", &MasterAgeGateMenuController::SelectFavoriteZyla);
}

void MasterAgeGateMenuController::OnCreate() {
  AgeGateMenuController::OnCreate();
  // The tints must be kept before SetConfirmButtonColors overwrites them, or there would be
  // nothing to restore once an age is picked.
  enabledColor = confirmButton->normalTint;
  highlightedColor = confirmButton->hoverTint;
  yearDropdown->onValueChanged.Add(this, &MasterAgeGateMenuController::YearSelected);
  SetConfirmButtonColors(false);
  PopulateYearDropdown();
}

// The first entry is blank, so that an entry's index is the age it names.
void MasterAgeGateMenuController::PopulateYearDropdown() {
  std::vector<std::string> lAges = NumberTexts(0, kOldestListedAge + 1);
  lAges.front().clear();
  yearDropdown->SetOptions(std::move(lAges));
}

void MasterAgeGateMenuController::ShowErrorMessage() { errorMessage->SetActive(true); }

// The base class registers its own ReportConfirmPressed as the action, and because the method is
// virtual the press arrives here. Entry 0 is the blank one and only shows the message. With a
// threshold of 16, an age of 16 passes and 15 does not.
void MasterAgeGateMenuController::ReportConfirmPressed() {
  const int lAge = yearDropdown->Value();
  lAge == 0 ? ShowErrorMessage() : Answer(ageThreshold <= static_cast<float>(lAge));
}

void MasterAgeGateMenuController::YearSelected(int aValue) {
  SetConfirmButtonColors(aValue > 0);
  if (aValue > 0) errorMessage->SetActive(false);
}

// The button only looks disabled, so that pressing it can explain what is missing.
void MasterAgeGateMenuController::SetConfirmButtonColors(bool aEnabled) {
  confirmButton->normalTint = aEnabled ? enabledColor : confirmButton->disabledTint;
  confirmButton->hoverTint = aEnabled ? highlightedColor : confirmButton->disabledTint;
}

void MasterAgeGateMenuController::SelectFavoriteZyla(const std::string& aHighlight) {
  // The previous highlight goes off first, so that picks do not pile up, and picking the same one
  // again leaves it on. aHighlight must name an object below this one.
  if (selectedHighlight) selectedHighlight->SetActive(false);
  selectedHighlight = GetObject().Descendant(aHighlight);
  selectedHighlight->SetActive(true);
}

}  // namespace zyla
