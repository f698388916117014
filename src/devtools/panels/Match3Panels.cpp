/*
 * Drives a running match-3 level from a slider and buttons, and lists the tiles popped in it. Both
 * panels search the scenes for a Match3Controller and must cope with finding none. The picker
 * compares the level count on each Update and sets up its controls again when that changes, while
 * the statistics panel searches on scene loads and then listens to the controller's data. Level
 * and win streak are written to PersistentGameData, and the controller is then told to load from
 * there.
 */
#include "devtools/panels/Match3Panels.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "match3/level/Match3Controller.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// A piece is a copy of its template, and the copy's name carries the suffix that marks it.
std::string_view PieceName(std::string_view aObjectName) {
  // A copy of a copy carries the suffix twice, so it is stripped until none is left:
  // Red(Clone)(Clone) gives Red.
  constexpr std::string_view kCopySuffix = "(Clone)";
  while (aObjectName.ends_with(kCopySuffix)) aObjectName.remove_suffix(kCopySuffix.size());
  // The view points into the caller's string and must not outlive it.
  return aObjectName;
}

}  // namespace

void DebugMatch3::Describe(Type<DebugMatch3> aType) {
  aType.Field("buttonPrevious", &DebugMatch3::buttonPrevious)
      .Field("buttonNext", &DebugMatch3::buttonNext)
      .Field("buttonPreviousLevel", &DebugMatch3::buttonPreviousLevel)
      .Field("buttonNextLevel", &DebugMatch3::buttonNextLevel)
      .Field("buttonGoToSelecetedLevel", &DebugMatch3::buttonGoToSelecetedLevel)
      .Field("buttonRestartLevel", &DebugMatch3::buttonRestartLevel)
      .Field("levelLabel", &DebugMatch3::levelLabel)
      .Field("levelSlider", &DebugMatch3::levelSlider)
      .Field("winStreakLabel", &DebugMatch3::winStreakLabel)
      .Field("winStreakSlider", &DebugMatch3::winStreakSlider);
}

void DebugMatch3::OnCreate() {
  // The new value is ignored because ShowLevel reads the slider itself.
  levelSlider->onValueChanged.Add(this, [this](float) { ShowLevel(); });
  winStreakSlider->onValueChanged.Add(this, &DebugMatch3::SetWinStreak);
  // The two step buttons only move the slider, and the label follows through the handler above. No
  // level is loaded until GoToSelectedLevel.
  buttonPrevious->onClick.Add(this, [this] { levelSlider->SetValue(levelSlider->Value() - 1); });
  buttonNext->onClick.Add(this, [this] { levelSlider->SetValue(levelSlider->Value() + 1); });
  // The controller is used unchecked in these handlers. They rely on FindLevel having made the
  // buttons inactive while there is no level.
  buttonPreviousLevel->onClick.Add(this, [this] { match3Controller->PreviousLevel(); });
  buttonNextLevel->onClick.Add(this, [this] { match3Controller->NextLevel(); });
  buttonRestartLevel->onClick.Add(this, [this] { match3Controller->RetryLevelNextSeed(); });
  buttonGoToSelecetedLevel->onClick.Add(this, &DebugMatch3::GoToSelectedLevel);
}

void DebugMatch3::OnEnable() {
  // Set without notifying, or showing the stored streak would write it back through SetWinStreak.
  // The label therefore needs its own call.
  winStreakSlider->SetValueWithoutNotify(static_cast<float>(PersistentGameData::Instance()->winStreak));
  ShowWinStreak();
  FindLevel();
}

// A level learns how many there are only once it has loaded, and its scene may go while the panel is open.
void DebugMatch3::Update() {
  // Keeps the controller already held and searches only when there is none.
  const Ref<Match3Controller> lLevel = match3Controller ? match3Controller : Scenes::FindOfType<Match3Controller>();
  // The count goes from 0 to, say, 120 when a level has loaded, and back to 0 when it is gone.
  // Acting only on a change matters, because FindLevel puts the slider back to the saved level and
  // would otherwise undo the user's choice on each Update.
  if ((lLevel ? lLevel->TotalLevelCount() : 0) != levelCount) FindLevel();
}

void DebugMatch3::FindLevel() {
  match3Controller = Scenes::FindOfType<Match3Controller>();
  levelCount = match3Controller ? match3Controller->TotalLevelCount() : 0;
  for (const Ref<Button>& lButton : {buttonPrevious, buttonNext, buttonPreviousLevel, buttonNextLevel,
                                     buttonGoToSelecetedLevel, buttonRestartLevel}) {
    lButton->SetInteractable(levelCount > 0);
  }
  levelSlider->SetInteractable(levelCount > 0);
  // The slider keeps its old range and value here, which does no harm while it cannot be moved.
  if (levelCount == 0) return levelLabel->SetText("?");
  levelSlider->SetRange(1, static_cast<float>(levelCount));
  // The saved level counts from 0 and the slider from 1, so a saved 4 is shown as 5.
  levelSlider->SetValueWithoutNotify(static_cast<float>(PersistentGameData::Instance()->match3Level + 1));
  ShowLevel();
}

void DebugMatch3::ShowLevel() { levelLabel->SetText(fmt::format("{:.0f}", levelSlider->Value())); }

void DebugMatch3::ShowWinStreak() {
  winStreakLabel->SetText(fmt::format("Win Streak: {}", PersistentGameData::Instance()->winStreak));
}

void DebugMatch3::SetWinStreak(float aValue) {
  PersistentGameData::Instance()->Debug_SetWinStreak(static_cast<int>(aValue));
  // The label is read back from the game data, so it shows the whole number that was stored and
  // not the slider's float.
  ShowWinStreak();
}

void DebugMatch3::GoToSelectedLevel() {
  // Takes the slider's 5 back to the saved 4. This has to come before the load, which takes its
  // level from the save.
  PersistentGameData::Instance()->SetMatch3Level(static_cast<int>(levelSlider->Value()) - 1);
  match3Controller->LoadCurrentLevelFromSave();
}

void DebugMatch3StatisticsUI::Describe(Type<DebugMatch3StatisticsUI> aType) {
  aType.Field("tilesPoppedText", &DebugMatch3StatisticsUI::tilesPoppedText);
}

void DebugMatch3StatisticsUI::OnEnable() {
  // Finds a level whose scene loads while the panel is already open.
  Scenes::OnSceneLoaded().Add(this, [this](const std::string&) { FindLevel(); });
  FindLevel();
}

void DebugMatch3StatisticsUI::OnDisable() {
  Scenes::OnSceneLoaded().Remove(this);
  if (controller) controller->Statistics().OnDataChanged.Remove(this);
  // Forgetting the controller makes the next OnEnable search and subscribe again. If it were kept,
  // the early return in FindLevel would skip the subscription just removed.
  controller = nullptr;
}

void DebugMatch3StatisticsUI::FindLevel() {
  // FindLevel runs on each scene load, and this keeps it from subscribing a second time to the
  // controller it holds.
  if (controller) return;
  controller = Scenes::FindOfType<Match3Controller>();
  if (!controller) return tilesPoppedText->SetText("Match3 Controller not detected.");
  controller->Statistics().OnDataChanged.Add(this, &DebugMatch3StatisticsUI::Refresh);
  Refresh();
}

// Needs a controller: it is called only by FindLevel after its check and by that controller's own
// event. The text is built anew each time, one line for each kind of tile.
void DebugMatch3StatisticsUI::Refresh() {
  std::string lLines;
  for (const Match3TilesPopStat& lStat : controller->Statistics().TilesPopped()) {
    lLines += fmt::format(" {}: {}\n", PieceName(lStat.tileName), lStat.tilesPopped);
  }
  tilesPoppedText->SetText(lLines);
}

}  // namespace zyla
