// A button that floats over a furnishing in the room, and starts the event that changes its look.
#pragma once

#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"

namespace zyla {

class Button;
class CustomizeRoomEventTarget;

class UISkinnableDecoEditButton : public Component {
 public:
  static void Describe(Type<UISkinnableDecoEditButton> aType);

  // Stands where the furnishing wants its button.
  void Initialize(const Ref<IStoryModuleHandler>& aModuleHandler, const Ref<CustomizeRoomEventTarget>& aTarget);
  void Uninitialize();

 private:
  void OnCreate() override;
  void HandleButtonClicked() const;

  Ref<Button> button;
  Ref<IStoryModuleHandler> moduleHandler;
  Ref<CustomizeRoomEventTarget> target;
};

}  // namespace zyla
