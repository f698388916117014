// Runs the story in the home scene. A state machine decides which of the story's screens is showing; modules are
// started and finished through IStoryModuleHandler; rooms are scenes loaded on top of the home scene. A goal or street
// goal that sends the player to another scene is picked up again by the next controller.
//
// Its source is split by job: StoryStates, StoryModules, StoryScenes, StoryGoalEvents and StoryDialogue.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "foundation/Singleton.h"
#include "foundation/flow/StateMachine.h"
#include "story/data/StoryDataSO.h"
#include "story/flow/SequencePlayer.h"
#include "story/flow/StoryFlags.h"
#include "story/staging/MannequinPositionController.h"

namespace zyla {

class CameraHandler;
class CleanRoomEventTarget;
class OpenCloseComponentBase;
class StoryEventTarget;
class StoryEventWeakTarget;
class StoryScreens;
class UISocialMediaPhotoPopup;

using DialogueSequencePlayer = SequencePlayer<LineData>;
using GoalSequencePlayer = SequencePlayer<Asset<StoryEventDataBaseSO>>;
using ZoomSequencePlayer = SequencePlayer<ZoomTarget>;

// What the story asks of the tutorial whenever it comes to rest. There need not be one.
class IStoryTutorial {
 public:
  virtual ~IStoryTutorial() = default;
  virtual void CheckForTutorial() = 0;
  virtual bool IsTutorialSpawnedAndActive() const = 0;
};

class StoryController : public Singleton<StoryController>, public IStoryModuleHandler {
 public:
  static void Describe(Type<StoryController> aType);

  // A chapter's content comes in two bundles, its art and then its scenes, and so do the chatterboxes. The first
  // chapter's are part of the base content, and no chapter past the eighth has any.
  static constexpr std::array<const char*, 16> chapterBundleNames{
      "chapter_1", "chapter_1_scenes", "chapter_2", "chapter_2_scenes", "chapter_3", "chapter_3_scenes",
      "chapter_4", "chapter_4_scenes", "chapter_5", "chapter_5_scenes", "chapter_6", "chapter_6_scenes",
      "chapter_7", "chapter_7_scenes", "chapter_8", "chapter_8_scenes"};
  static constexpr std::array<const char*, 2> chatterboxBundleNames{"chatterboxes", "chatterboxes_scenes"};

  static const Asset<StoryDataSO>& StoryData() { return Instance()->storyData; }
  static const Ref<MannequinPositionController>& Mannequins() { return Instance()->mannequinPositionController; }
  static bool StreetGoalInProgress() { return Carried().currentStreetGoal != nullptr; }
  static const Asset<GoalDataSO>& CurrentGoal() { return Carried().currentGoal; }
  static RoomID CurrentRoomID() { return Carried().currentRoomID; }
  std::string CurrentStateName() const { return stateManager ? stateManager->CurrentStateName() : ""; }

  void HandleStoryModuleStart(StoryModule aStoryModule) override;
  void HandleStoryModuleComplete(StoryModule aStoryModule) override;

  // Previews a look of the furnishing that is being chosen; a negative index shows it as it first was.
  void HandleSkinnableChoiceSelected(int aSelectedIndex) const;
  void OpenStorePopup();
  void InstantiatePet(bool aShouldPlayEffects) const;

  // The story's own log lines. Errors stand out in the console by their colour.
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
    Log::Write(LogLevel::Warning, "STORY: " + fmt::format(aFormat, std::forward<Args>(aArgs)...));
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
    Log::Write(LogLevel::Error,
               "<color='magenta'><b>STORY: </b></color>" + fmt::format(aFormat, std::forward<Args>(aArgs)...));
  }

  void SubscribeStoryEventTarget(StoryEventTarget& aTarget);
  void UnsubscribeStoryEventTarget(StoryEventTarget& aTarget);
  void SubscribeWeakTarget(StoryEventWeakTarget& aWeakTarget);
  void UnsubscribeWeakTarget(const StoryEventWeakTarget& aWeakTarget);

 private:
  // What the state machine's transitions look at. The requests and the menus' flags are shared with the screens.
  struct StoryStateParams {
    Asset<BoolValueSO> openGoalMenuRequested = StoryFlags::Load("openGoalMenuRequested");
    Asset<BoolValueSO> chapterSelectMenuActive = StoryFlags::Load("chapterSelectMenuActive");
    Asset<BoolValueSO> idleStateRequested = StoryFlags::Load("idleStateRequested");
    bool chatterboxActive = false;
    bool goalActive = false;
    bool cutsceneActive = false;
    bool loadingScene = false;
    bool chapterComingSoonActive = false;
    Asset<BoolValueSO> socialMediaMenuActive = StoryFlags::Load("socialMediaMenuActive");
    Asset<BoolValueSO> socialMediaPostRequested = StoryFlags::Load("socialMediaPostRequested");
    Asset<BoolValueSO> chatterboxRewardsActive = StoryFlags::Load("chatterboxRewardsActive");
    ZylaCharacter::ID dressUpCharacter = ZylaCharacter::ID::None;  // whose quick dress-up is open
  };

  // What outlives the home scene.
  struct CarriedState {
    Asset<StoryDataSO> storyData;
    Asset<GoalDataSO> currentGoal;
    Asset<StreetGoalDataSO> currentStreetGoal;
    RoomID currentRoomID = RoomID::None;
    OrderedSet<std::string> previousAvailableGoals;
  };

  static CarriedState& Carried() { return RunState<CarriedState>(); }
  static StorySaveData& Progress();
  static const CompletedIds& Completed() { return Progress().CompletedModules(); }

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  // The chapter that the progress names, or the first for progress that names none this story has.
  Asset<ChapterDataSO> SavedChapter() const;
  // Another copy of the save was chosen while the home screen is up: what reads the progress must find its chapter.
  void HandleSaveApplied() const;

  // The states.
  void BuildStateMachine();
  std::vector<StateMachine::StateWithTransitionsPair> Transitions();
  State* StateNamed(std::string_view aName);
  void AddState(const char* aName, Callback<> aEnter, Callback<> aTick, Callback<> aExit);
  bool CanIdle() const;
  void EnterIdle();
  void ExitIdle();
  bool PlayCutsceneIfAvailable();
  void ShowIdleUI() const;
  void HideIdleUI() const;
  void ShowGoalsUI();
  void HideGoalsUI() const;
  void ShowChapterSelectUI();
  void TickChapterSelect() const;
  void HideChapterSelectUI() const;
  void PlayGoalSequence();
  void OpenSkinnableMenu() const;
  void OpenQuickDressUp();
  void ZoomOutAndClose(OpenCloseComponentBase& aMenu) const;

  // Chapters, goals, cutscenes, chatterboxes and street goals.
  bool IsBusy() const { return stateParams.loadingScene || CurrentGoal(); }
  void StartEvent(const StoryModule& aEvent);
  void HandleChapterStart(const Asset<ChapterDataSO>& aChapter);
  void HandleRoomSelected(RoomID aRoomId);
  void DrawAttentionToNextStep() const;
  void HandleChapterComplete(const ChapterDataSO& aChapter);
  void HandleChapterPopupClosing();
  void HandleGoalBatchComplete(const GoalBatchDataSO& aBatch);
  void HandleGoalStart(const Asset<GoalDataSO>& aGoal);
  void HandleGoalResume();
  void CompleteFirstIncompleteEvent();
  void HandleGoalComplete(const GoalDataSO& aGoal);
  void AnnounceNewGoals() const;
  void HandleCutsceneStart(const Asset<CutsceneDataSO>& aCutscene);
  void HandleCutsceneComplete(const CutsceneDataSO& aCutscene);
  void CompleteChapterIfDone();
  void HandleChatterboxStart(const Asset<ChatterboxDataSO>& aChatterbox);
  void HandleChatterboxComplete(const ChatterboxDataSO& aChatterbox);
  static void HandleStreetGoalStart(const Asset<StreetGoalDataSO>& aStreetGoal);
  void HandleReturnFromStreetGoalLevel();
  void HandleStreetGoalComplete(const StreetGoalDataSO& aStreetGoal) const;

  // Scenes and their bundles.
  void LoadRoomScene(RoomID aRoomId, Callback<> aOnCompleteAction = {});
  void LoadStoryScene(std::string aScene, Callback<> aOnCompleteAction = {});
  Routine SwapScene(std::string aScene, Callback<> aOnCompleteAction);
  void ShowSceneThroughFade();
  Routine LiftCutsceneFade(int aTurn);
  Routine SwapBundles();
  std::vector<std::string> NeededBundles() const;
  void ReleaseStoryBundles();
  static void SetCurrentRoom(RoomID aRoomId);
  bool IsShowingCurrentRoom() const;

  // The events of a goal.
  template <class T>
  std::vector<Ref<T>> TargetsOf(const StoryEditorAssetBaseSO& aEvent) const;
  void AddEditButtons(const GoalDataSO& aGoal);
  static void UpdateEventTargets();
  void HandleCleanRoomStart(const Asset<CleanRoomEventDataSO>& aEvent);
  void Clean(const std::vector<Ref<CleanRoomEventTarget>>& aTargets);
  void HandleCustomizeRoomStart(const Asset<CustomizeRoomEventDataSO>& aEvent);
  void HandleCustomizeCharacterStart(const Asset<CustomizeCharacterEventDataSO>& aEvent);
  void HandleSocialMediaStart(const Asset<SocialMediaEventDataSO>& aEvent);
  void TakeGoalPhoto();
  void AwaitPost(const Ref<UISocialMediaPhotoPopup>& aPopup, const std::string& aEventId, const std::string& aGoalId,
                 Callback<> aOnPosted);
  void HandleCleanRoomComplete(const StoryModule& aEvent);
  void HandleCustomizeRoomComplete(const StoryModule& aEvent);
  void HandleCustomizeCharacterComplete(const StoryModule& aEvent);
  void HandleSocialMediaComplete(const StoryModule& aEvent);
  void MarkEventCompleted(const StoryModule& aEvent);
  void PassOverEvent();
  void AdvanceGoal() const;

  // Dialogue, and the characters in the room.
  void HandleDialogueStart(const Asset<DialogueSequenceEventDataSO>& aDialogue);
  void PlayDialogue(const Asset<DialogueSequenceEventDataSO>& aDialogue);
  std::shared_ptr<DialogueSequencePlayer> CreateDialogueSequencePlayer(
      const Asset<DialogueSequenceEventDataSO>& aDialogueData);
  void HandleDialogueComplete(const Asset<DialogueSequenceEventDataSO>& aDialogue);
  bool LeadsIntoCutscene() const;
  Routine CloseDisplayAndContinue(Asset<DialogueSequenceEventDataSO> aDialogue);
  void ContinueAfter(const Asset<DialogueSequenceEventDataSO>& aDialogue);
  Routine FadeOutAndEndCutscene();
  void AdvanceDialogueIfRequested();
  void SkipDialogue();
  void StageSkippedLines();
  void SkipCutsceneChain();
  void UpdateMannequinTransformsForDialogueLine(const LineData& aLine);
  void UpdateMannequinTransformsForSceneLoad();
  void StageLineBeingShown();
  void RefreshNPCDressUpLookup();
  void RefreshCharacterDressupButtonPositions();

  Asset<StoryDataSO> storyData;
  Ref<StoryScreens> screens;
  Ref<MannequinPositionController> mannequinPositionController;
  Ref<CameraHandler> cameraHandler;
  Asset<Template> petTemplate;
  Ref<OpenCloseComponentBase> storePopup;

  std::deque<State> states;
  std::optional<StateMachine> stateManager;
  Asset<BoolValueSO> skipDialogueRequested = StoryFlags::Load("skipDialogueRequested");
  Asset<BoolValueSO> nextDialogueLineRequested = StoryFlags::Load("nextDialogueLineRequested");
  Asset<BoolValueSO> isSkinnableMenuActive = StoryFlags::Load("isSkinnableMenuActive");
  StoryStateParams stateParams;
  bool isCutsceneFadingIn = false;  // the cutscene being started shows its scene from black
  int cutsceneFadeTurn = 0;         // moves on with each fade to black, which a pending lift then gives way to

  Asset<ChapterDataSO> currentChapter;
  Asset<ChatterboxDataSO> currentChatterbox;
  Asset<CutsceneDataSO> currentCutscene;
  Asset<StoryEventDataBaseSO> currentEvent;
  std::shared_ptr<GoalSequencePlayer> currentGoalSequence;
  std::shared_ptr<DialogueSequencePlayer> currentDialogueSequence;
  std::shared_ptr<ZoomSequencePlayer> currentZoomSequence;

  std::string currentStoryScene;
  std::vector<std::string> loadedStoryBundles;
  OrderedMap<std::string, std::vector<Ref<StoryEventTarget>>> targetLookup;  // by event id
  SceneTargetLookup weakTargetLookup;
  OrderedMap<ZylaCharacter::ID, Asset<CustomizeCharacterEventDataSO>> dressupEventLookup;
};

}  // namespace zyla
