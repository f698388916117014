// Shows, before a level and when one is about to be lost, the collectible that winning it would bring.
#pragma once

#include "engine/scene/Component.h"
#include "match3/level/LevelHooks.h"

namespace zyla {

class EventCountdown;
class Image;

class UIZidovevuvidCollectiblePreview : public Component, public ICollectiblePreview {
 public:
  static void Describe(Type<UIZidovevuvidCollectiblePreview> aType);

  void Initialize(DateTime aEndDateUtc, const std::string& aItemId, const Asset<SpriteLookupSO>& aIcons) override;
  void Uninitialize() override;

 private:
  Ref<EventCountdown> textTimer;
  Ref<Image> imageIcon;
};

}  // namespace zyla
