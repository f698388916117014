// The characters who stand in the room. Each is built at first use and from then on only moved on and off the stage.
#pragma once

#include <functional>

#include "fashion/characters/ZylaCharacterDisplayData.h"
#include "state/records/StorySaveData.h"
#include "story/data/StoryModule.h"
#include "story/scene/ZoomTarget.h"
#include "story/staging/MannequinTargetSettingsArray.h"

namespace zyla {

class Camera;
class MannequinTarget;

using SceneTargetLookup = OrderedMap<std::string, Ref<MannequinTarget>>;

class MannequinPositionController : public Component {
 public:
  using ID = ZylaCharacter::ID;
  using Settings = std::vector<MannequinTargetSettings>;

  struct CharacterInView {
    ID id;
    Vec2 viewportPoint;  // of the head
  };

  static void Describe(Type<MannequinPositionController> aType);

  // Clears, hides, then shows. A character who can't be shown is logged and does not stop the others.
  bool TryUpdateMannequins(const Settings& aTargets, const SceneTargetLookup& aSceneTargetLookup, ID aCharactersToHide,
                           MannequinClearType aClearMode, const Settings& aDefaultTargets = {});
  bool TryShowMannequin(const MannequinTargetSettings& aSettings, const SceneTargetLookup& aSceneTargetLookup);
  void HideAllMannequins(ID aExemptions = ID::None);
  void HideMannequin(ID aCharacter);

  // Who stands at which spot.
  void IterateActiveCharacters(
      const std::function<void(const std::string& aTargetId, ZylaCharacterDisplayData& aCharacter)>& aAction) const;
  CharacterPlacement GetActiveTargetsCopy() const { return activeTargets; }
  void SaveToPeristentData(const std::string& aCurrentChapterId, RoomID aRoomId) const;

  // Empty unless the character is on stage.
  Ref<IMannequin> GetActiveMannequinForCharacterID(ID aCharacter);
  // Builds the character, off stage, when it has not been needed before.
  Ref<IMannequin> ForceGetMannequinForCharacterID(ID aCharacter);
  std::optional<ZoomTarget> GetZoomTargetForCharacterID(ID aCharacter);
  std::vector<CharacterInView> GetActiveCharactersInCamera(const Camera& aViewCamera, ID aExclusions = ID::None);

  // Both do nothing to a character who is off stage.
  void ActivateSilhouette(ID aCharacterId, float aTransitionDuration);
  void DeactivateSilhouette(ID aCharacterId, float aTransitionDuration);

 private:
  ZylaCharacterDisplayData* FindRecord(ID aCharacter);
  void Clear(MannequinClearType aClearMode, const Settings& aDefaultTargets);

  std::vector<ZylaCharacterDisplayData> characterDisplayLookup;
  Ref<Object> activeCharacterRendererContainer;
  Ref<Object> inactiveCharacterRendererContainer;
  AnimationCurveReference defaultPositionEasing;
  AnimationCurveReference defaultZoomEasing;
  float defaultDuration = 1;
  // Both in the character's own pixels: half the height of a zoom on it, and how far above its feet that is centred.
  float mannequinToOrthoScaleFactor = 100;
  float defaultMannequinVerticalOffsetFactor = 250;

  // The same characters in both: who is on stage, and where.
  OrderedMap<ID, ZylaCharacterDisplayData*> activeCharacters;
  CharacterPlacement activeTargets;
};

}  // namespace zyla
