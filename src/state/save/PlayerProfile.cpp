/*
 * Replaces the player's outfit outright, but fills in a face, skin or hair feature only where it
 * still equals its value-initialised state. Body attributes and the other characters' outfits are
 * left alone, and a second call in a row changes nothing more.
 */
#include "state/save/PlayerProfile.h"

namespace zyla {
namespace {

template <class Feature>
void FillIfNeverChosen(Feature& aFeature, Feature aDefault) {
  if (aFeature == Feature{}) aFeature = aDefault;
}

}  // namespace

void PlayerProfile::DressInDefaults() {
  equippedClothingGuids = {"9b885e41-8fb3-4f35-8f35-fcb85afaa7ad", "cfca8810-9007-46d9-a257-51f3b26641b3",
                           "da9b6c29-5020-41ff-b845-dd0519b72708"};
  FillIfNeverChosen(avatarHairColor, HairColorType::BROWN);
  FillIfNeverChosen(avatarHairType, HairType::LONG);
  FillIfNeverChosen(avatarEyeColor, EyeColorType::WHITE);
  FillIfNeverChosen(avatarEyeShadowColor, EyeShadowColorType::TAN);
  FillIfNeverChosen(avatarLipsColor, LipsColorType::TYPE1);
  FillIfNeverChosen(avatarSkinType, SkinType::SKIN2);
  FillIfNeverChosen(avatarEyebrowsType, EyebrowsType::NORMAL);
}

}  // namespace zyla
