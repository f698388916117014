// The lives counter and the offer of a life for an ad, which the home screen and the level both show.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace zyla {

class Button;
class Image;
class MenuTranslator;
class Text;

// The number of lives and the time to the next, or "∞" and the time that has left: the template "level/LivesHud".
// The icon, where it has one, is the lives currency's.
class LivesDisplay : public Component {
 public:
  static void Describe(Type<LivesDisplay> aType);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  void Refresh();

  Ref<Text> livesText;
  Ref<Image> livesImage;
  Ref<Text> livesTimer;
};

NAMED_ENUM(LivesAdStatus, MAX_LIVES, READY, COOLDOWN);

// The ad's button and the words above it. One life can be earned every two hours, on whichever screen.
class LivesAdOffer : public Component {
 public:
  static void Describe(Type<LivesAdOffer> aType);

  // All three need the game state.
  static bool IsCoolingDown();
  static bool AreLivesFull();
  static void WatchAd(const Callback<>& aOnLifeEarned);

  // From then on the status only moves from COOLDOWN to READY.
  void SetStatus(LivesAdStatus aStatus);

 private:
  void OnCreate() override;
  void Update() override;
  void Refresh();

  Ref<Button> adButton;
  Ref<Text> buttonText;
  Ref<Text> descriptionText;
  Ref<MenuTranslator> menuTranslator;
  std::string fullKey;
  std::string readyKey;
  std::string childReadyKey;
  LivesAdStatus status = LivesAdStatus::MAX_LIVES;
};

}  // namespace zyla
