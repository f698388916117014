#include "shell/agegate/AgeGateMenuController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr double kDaysPerYear = 365.2425;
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
  if (!lGame || !lGame->ageGiven || lGame->isKid) {
    OpenCloseComponentBase::Open(std::move(aStartAction), std::move(aCompleteAction));
    return;
  }
  OnCloseStart.Raise(nullptr);
  Log::Info(
      "[Age Gate Menu Controller] - Canceling the opening of the age gate since the user is older than the threshold");
  OnQuerySuccess.Raise();
}

void AgeGateMenuController::ExitMenuPressed() {
  if (!std::exchange(isAsking, false)) return;
  SetYear({});
  Close({}, {}, true);
  AbortQuery();
}

void AgeGateMenuController::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  if (monthDropdown && dayDropdown && yearDropdown) FillDateLists();
}

void AgeGateMenuController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  isAsking = true;
  SetYear({});
  for (const Ref<Dropdown>& lList : {dayDropdown, monthDropdown, yearDropdown}) {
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
  if (year.size() < kYearDigits) return;
  const std::optional<DateTime> lBirthDate = DateTime::From(ParseInt(year).value_or(0), 1, 1);
  lBirthDate ? QueryAgeGate(*lBirthDate) : SetYear({});
}

void AgeGateMenuController::backSpace() {
  if (isAsking && !year.empty()) SetYear(year.substr(0, year.size() - 1));
}

void AgeGateMenuController::SetYear(std::string aDigits) {
  year = std::move(aDigits);
  for (size_t i = 0; i < NumberHolders.size(); ++i) NumberHolders[i]->SetText(i < year.size() ? year.substr(i, 1) : "");
}

void AgeGateMenuController::FillDateLists() {
  std::vector<std::string> lMonths;
  for (int lMonth = 1; lMonth <= 12; ++lMonth) lMonths.push_back(DateTime::MonthName(lMonth));
  monthDropdown->SetOptions(std::move(lMonths));
  dayDropdown->SetOptions(NumberTexts(1, 31));
  yearDropdown->SetOptions(NumberTexts(kLatestListedYear, kOldestListedAge, -1));
}

std::optional<DateTime> AgeGateMenuController::SelectedDateTime() const {
  return DateTime::From(kLatestListedYear - yearDropdown->Value(), monthDropdown->Value() + 1,
                        dayDropdown->Value() + 1);
}

void AgeGateMenuController::AssembleDateTime() {
  const bool lIsValid = SelectedDateTime().has_value();
  if (!lIsValid) Log::Info("This is an invalid date");
  buttonImage->color = lIsValid ? Color() : kGrey;
}

void AgeGateMenuController::ReportConfirmPressed() {
  if (const std::optional<DateTime> lBirthDate = SelectedDateTime()) QueryAgeGate(*lBirthDate);
}

void AgeGateMenuController::QueryAgeGate(DateTime aBirthDate) {
  Answer((PlayFabManager::ServerTime() - aBirthDate).Days() / kDaysPerYear > ageThreshold);
}

void MasterAgeGateMenuController::Describe(Type<MasterAgeGateMenuController> aType) {
  AgeGateMenuController::Describe(aType);
  aType.Field("errorMessage", &MasterAgeGateMenuController::errorMessage)
      .Action("SelectFavoriteZyla", &MasterAgeGateMenuController::SelectFavoriteZyla);
}

void MasterAgeGateMenuController::OnCreate() {
  AgeGateMenuController::OnCreate();
  enabledColor = confirmButton->normalTint;
  highlightedColor = confirmButton->hoverTint;
  // The first entry is blank, so that an entry's index is the age it names.
  std::vector<std::string> lAges = NumberTexts(0, kOldestListedAge + 1);
  lAges.front().clear();
  yearDropdown->SetOptions(std::move(lAges));
  yearDropdown->onValueChanged.Add(this, &MasterAgeGateMenuController::YearSelected);
  SetConfirmButtonColors(false);
}

void MasterAgeGateMenuController::ReportConfirmPressed() {
  const int lAge = yearDropdown->Value();
  lAge == 0 ? errorMessage->SetActive(true) : Answer(ageThreshold <= static_cast<float>(lAge));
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
  if (selectedHighlight) selectedHighlight->SetActive(false);
  selectedHighlight = GetObject().Descendant(aHighlight);
  selectedHighlight->SetActive(true);
}

}  // namespace zyla
