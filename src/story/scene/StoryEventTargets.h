// The objects of a room that story events act on. Each names its event, and is known to the story controller for as
// long as it exists.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"
#include "story/scene/ZoomTarget.h"

namespace zyla {

enum class StoryModuleStatus { Incomplete, Complete };

class StoryEventTarget : public Component, public IUniqueId {
 public:
  static void Describe(Type<StoryEventTarget> aType);

  const std::string& Id() const override { return id; }
  void Validate() const override;

  std::string id;
  std::string eventSourceId;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// A mess. Each object inside its dirty look is the place of one puff.
class CleanRoomEventTarget final : public StoryEventTarget {
 public:
  static void Describe(Type<CleanRoomEventTarget> aType);
  static Event<Vec2 /*world position*/, float /*size*/>& OnVfxRequested();

  // Only a complete one changes anything: a mess is never made again while its room is loaded.
  void Initialize(StoryModuleStatus aStatus) const;
  void SetClean() const { Initialize(StoryModuleStatus::Complete); }
  void SetCleanWithVFX() const;

  ZoomTarget zoomTarget;
  float cleaningDelay = 1;  // how long the camera lingers

 private:
  Ref<Object> dirtyLook;
  bool shouldReplaceSpriteWhenClean = false;
  Ref<Object> cleanLook;
};

// A furnishing. Its looks are its children other than the placeholder, in the order of the event's options.
class CustomizeRoomEventTarget final : public StoryEventTarget {
 public:
  static void Describe(Type<CustomizeRoomEventTarget> aType);

  // A negative index shows the placeholder.
  void SetOption(int aOptionIndex) const;
  std::vector<Ref<Object>> Looks() const;
  // In the world. Unless authored, a little above the middle of the zoom.
  Vec2 EditButtonPosition() const;

  void Validate() const override;

  ZoomTarget zoomTarget;

 private:
  Ref<Object> placeholder;
  std::optional<Vec2> editButtonPosition;
};

// A photo, taken from the last of its camera positions.
class SocialMediaEventTarget final : public StoryEventTarget {
 public:
  static void Describe(Type<SocialMediaEventTarget> aType);

  std::vector<ZoomTarget> cameraTargets{ZoomTarget()};
};

// An object of a room that no event names: it is known by its own id for as long as it exists.
class StoryEventWeakTarget : public Component, public IUniqueId {
 public:
  static void Describe(Type<StoryEventWeakTarget> aType);

  const std::string& Id() const override { return id; }

  std::string id;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// A spot where a character can stand, at the spot's scale and, when it has a sorting group, in its order.
class MannequinTarget final : public StoryEventWeakTarget {
 public:
  static void Describe(Type<MannequinTarget> aType);

  static void SetMannequinTransformProperties(Object& aCharacter, const Object& aTarget);
  void SetMannequinTransformProperties(Object& aCharacter) const;
};

}  // namespace zyla
