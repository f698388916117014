// A button that floats over a character in the room, and starts the event that dresses them.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "story/data/StoryEvents.h"

namespace zyla {

class Button;

class UISkinnableCharacterEditButton : public Component {
 public:
  static void Describe(Type<UISkinnableCharacterEditButton> aType);

  void Initialize(const Ref<IStoryModuleHandler>& aModuleHandler, Vec2 aWorldPosition,
                  Asset<CustomizeCharacterEventDataSO> aCharEventSO);
  void Uninitialize() { moduleHandler = nullptr; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleButtonClicked() const;

  Ref<Button> button;
  Ref<IStoryModuleHandler> moduleHandler;
  Asset<CustomizeCharacterEventDataSO> charEventSO;
};

}  // namespace zyla
