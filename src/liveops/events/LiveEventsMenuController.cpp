/*
 * Fills the popup with today's date and, while the event is active, the dates it runs between. The
 * texts are written on each opening and again when the language changes, both through ShowDates.
 */
#include "liveops/events/LiveEventsMenuController.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "liveops/events/LiveEventManager.h"
#include "shell/localization/LocalizationManager.h"

namespace zyla {
namespace {

std::string DayText(DateTime aDate) {
  // Indexed by DayOfWeek, with Sunday as 0, so the order of the names matters.
  constexpr const char* kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  const std::string lMonth = ToUpper(DateTime::MonthName(aDate.Month()).substr(0, 3));
  // The day is padded to two digits: the 5th is shown as "05".
  return fmt::format("{} {}. {:02}", kDays[aDate.DayOfWeek()], lMonth, aDate.Day());
}

}  // namespace

void LiveEventsMenuController::Describe(Type<LiveEventsMenuController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("dateText", &LiveEventsMenuController::dateText)
      .Field("picturePerfectEventEntry", &LiveEventsMenuController::picturePerfectEventEntry)
      .Field("picturePerfectDateText", &LiveEventsMenuController::picturePerfectDateText);
}

std::string LiveEventsMenuController::GetDateText(DateTime aStartDate, std::optional<DateTime> aEndDate) {
  return aEndDate ? DayText(aStartDate) + " - " + DayText(*aEndDate) : DayText(aStartDate);
}

void LiveEventsMenuController::OnEnable() {
  PopupMenuController::OnEnable();
  if (const auto lLanguages = LocalizationManager::Instance()) {
    // Listens only while enabled; OnDisable takes the handler off again, so the two must stay
    // paired.
    lLanguages->OnLanguageChange.Add(this, &LiveEventsMenuController::HandleLanguageChanged);
  }
}

void LiveEventsMenuController::OnDisable() {
  PopupMenuController::OnDisable();
  // The manager may be gone by now, for instance while everything is being torn down.
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void LiveEventsMenuController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  ShowDates();
}

void LiveEventsMenuController::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  // If the menu was asked to open again while it was closing, switching it off here would hide the
  // new opening.
  if (!IsOpening()) SetActive(false);
}

void LiveEventsMenuController::ShowDates() const {
  // UTC plus the device's offset gives the player's local day, which can differ from the UTC day
  // near midnight.
  dateText->SetText(GetDateText(Device::UtcNow() + Device::UtcOffset()));
  AssemblePicturePerfectEvent();
}

void LiveEventsMenuController::AssemblePicturePerfectEvent() const {
  const auto lManager = LiveEventManager::Instance();
  // The date range is asked for only once the event is known to be active, since lStart and lEnd
  // hold no real dates until that call.
  if (!lManager || !lManager->MultiplayerLiveEvents().IsEventActive(kPicturePerfectEventId)) return;
  picturePerfectEventEntry->SetActive(true);
  DateTime lStart;
  DateTime lEnd;
  lManager->MultiplayerLiveEvents().GetActiveEventDateRange(kPicturePerfectEventId, lStart, lEnd);
  picturePerfectDateText->SetText(GetDateText(lStart, lEnd));
}

}  // namespace zyla
