// The popup that introduces the running event, with its dates.
#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Text;

// For an event's popup that needs no code.
class EventPopupController : public PopupMenuController {};

class LiveEventsMenuController : public PopupMenuController {
 public:
  static void Describe(Type<LiveEventsMenuController> aType);

  // "FRI DEC. 18", or "FRI DEC. 18 - FRI DEC. 25"
  static std::string GetDateText(DateTime aStartDate, std::optional<DateTime> aEndDate = {});

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PrepareOpen() override;
  void FinalizeClose() override;
  void HandleLanguageChanged() const { ShowDates(); }
  void ShowDates() const;
  void AssemblePicturePerfectEvent() const;

  Ref<Text> dateText;
  Ref<Object> picturePerfectEventEntry;
  Ref<Text> picturePerfectDateText;
};

}  // namespace zyla
