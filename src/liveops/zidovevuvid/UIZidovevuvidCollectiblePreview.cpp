/*
 * Shows an item's icon with a running countdown, and on teardown stops the countdown, hides the
 * object and lets go of the sprite.
 */
#include "liveops/zidovevuvid/UIZidovevuvidCollectiblePreview.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "foundation/values/SpriteLookupSO.h"
#include "liveops/zidovevuvid/EventCountdown.h"

namespace zyla {

void UIZidovevuvidCollectiblePreview::Describe(Type<UIZidovevuvidCollectiblePreview> aType) {
  aType.Field("textTimer", &UIZidovevuvidCollectiblePreview::textTimer)
      .Field("imageIcon", &UIZidovevuvidCollectiblePreview::imageIcon);
}

void UIZidovevuvidCollectiblePreview::Initialize(DateTime aEndDateUtc, const std::string& aItemId,
                                                 const Asset<SpriteLookupSO>& aIcons) {
  imageIcon->sprite = aIcons->Find(aItemId);
  // When the lookup yields no sprite, only the image is turned off; the object and its countdown
  // still show.
  imageIcon->SetEnabled(imageIcon->sprite != nullptr);
  SetActive(true);
  textTimer->CountTo(aEndDateUtc);
}

void UIZidovevuvidCollectiblePreview::Uninitialize() {
  textTimer->Stop();
  SetActive(false);
  imageIcon->sprite = nullptr;
}

}  // namespace zyla
