// A button that floats over a furnishing in the room, and starts the event that changes its look.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"

namespace zyla {

class Button;

class UISkinnableEditButton : public Component {
 public:
  static void Describe(Type<UISkinnableEditButton> aType);

  void Initialize(const Ref<IStoryModuleHandler>& aModuleHandler, Vec2 aWorldPosition, StoryModule aEvent);
  void Uninitialize() { moduleHandler = nullptr; }

 private:
  void OnCreate() override;
  void HandleButtonClicked() const;

  Ref<Button> button;
  Ref<IStoryModuleHandler> moduleHandler;
  StoryModule event;
};

}  // namespace zyla
