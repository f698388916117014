// The small buttons that float in the idle room: over each piece whose look has been chosen, and over each character
// who has been dressed. Tapping one plays that event again. The buttons are pooled, and a pool that runs out grows.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/motion/Lerper.h"
#include "foundation/values/VariableReference.h"
#include "state/records/Characters.h"

namespace zyla {

class CustomizeCharacterEventDataSO;
class CustomizeRoomEventTarget;
class Group;
class IStoryModuleHandler;
class MannequinTarget;
class Template;

enum class MannequinDressUpPinLocation { Head, Feet };

class UISkinnableDecoEditController : public Component {
 public:
  static void Describe(Type<UISkinnableDecoEditController> aType);

  void AddTarget(const Ref<IStoryModuleHandler>& aModuleHandler, const Ref<CustomizeRoomEventTarget>& aTarget);
  void RemoveTarget(const Ref<CustomizeRoomEventTarget>& aTarget);

  void AddNPCTarget(const Ref<IStoryModuleHandler>& aModuleHandler, const Ref<MannequinTarget>& aTarget,
                    const Asset<CustomizeCharacterEventDataSO>& aCharEventSO, MannequinDressUpPinLocation aPinLocation);
  void RemoveNPCTarget(ZylaCharacter::ID aCharacter);
  void ClearMannequinButtons();

  // The buttons stop taking taps as a fade out begins, and take them again once a fade in ends.
  void Fade(float aAlpha, float aDuration);

 private:
  struct ButtonPool {
    void Fill(int aCount, const Ref<Object>& aContainer);
    Ref<Object> Take(const Ref<Object>& aActiveContainer);
    void Return(const Ref<Object>& aButton, const Ref<Object>& aContainer);

    Asset<Template> buttonTemplate;
    std::vector<Ref<Object>> idle;
  };

  void OnCreate() override;
  Routine FadeRoutine(float aAlpha, float aDuration);

  int poolSize = 8;
  Asset<Template> editButtonTemplate;
  Ref<Object> pooledButtonsContainer;
  int editNPCPoolSize = 4;
  Asset<Template> editNPCButtonTemplate;
  Ref<Object> pooledEditNPCButtonsContainer;
  Ref<Object> activeButtonsContainer;
  AnimationCurveReference fadeEasingCurve;
  Lerper<float> fadeLerper{true};  // a new fade starts from wherever the last one got to
  Ref<Group> activeCanvasGroup;
  // From the feet of a character at full size.
  Vec2 headPinOffset{0, -700};
  Vec2 feetPinOffset{90, -200};

  ButtonPool pooledButtons;
  ButtonPool pooledNPCButtons;
  OrderedMap<std::string, Ref<Object>> targetButtonLookup;
  OrderedMap<ZylaCharacter::ID, Ref<Object>> targetNPCButtonLookup;
  RoutineHandle fade;
};

}  // namespace zyla
