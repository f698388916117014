/*
 * Fills in two small displays: one is handed its sprite and level ready made, the other adds up
 * the stars of what the rig is wearing. The second keeps its scene and style from Initialize, so
 * Refresh can be called again whenever the outfit changes.
 */
#include "fashion/closet/StyleStars.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/rig/MannequinController.h"

namespace zyla {

void InventoryItemStyle::Describe(Type<InventoryItemStyle> aType) {
  aType.Field("styleImage", &InventoryItemStyle::styleImage)
      .Field("styleLevel", &InventoryItemStyle::styleLevel)
      .Field("debuffColor", &InventoryItemStyle::debuffColor);
}

void InventoryItemStyle::Initialize(Asset<Sprite> aSprite, int aLevel, bool aDebuff) {
  styleImage->SetSprite(std::move(aSprite));
  styleLevel->SetText(std::to_string(aLevel));
  // Set in both cases, so a display used again loses an earlier debuff colour.
  styleLevel->color = aDebuff ? debuffColor : Color();
}

void InventoryStarScore::Describe(Type<InventoryStarScore> aType) {
  aType.Field("icon", &InventoryStarScore::icon).Field("starAmount", &InventoryStarScore::starAmount);
}

void InventoryStarScore::Initialize(Ref<const AvatarCreationSceneController> aParent, Style aStyle) {
  parent = std::move(aParent);
  style = aStyle;
  SetActive(true);
  icon->SetSprite(parent->StyleSprite(style));
  Refresh();
}

// From the rig's list, since the saved one lags behind it until the first item has been stored.
void InventoryStarScore::Refresh() {
  // Refreshing before Initialize does nothing.
  if (!parent) return;
  int lStars = 0;
  for (const std::string& lGuid : parent->Mannequin().EquippedClothingGuids()) {
    // A worn guid that the inventory does not know adds no stars.
    if (const UnlockableContent* lItem = parent->MasterInventory().Find(lGuid)) {
      lStars += lItem->GetCalculatedStarValue(style);
    }
  }
  // The 20 is text and no limit: a sum of 23 reads "23 / 20".
  starAmount->SetText(fmt::format("{} / 20", lStars));
}

}  // namespace zyla
