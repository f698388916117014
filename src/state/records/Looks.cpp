/*
 * Lists the seven fields of a character's look for storage, each under its member's name. A
 * feature added to the struct has to be added here too.
 */
#include "state/records/Looks.h"

#include "engine/data/Type.h"

namespace zyla {

void BodyAttributes::Describe(Type<BodyAttributes> aType) {
  aType.Field("skinType", &BodyAttributes::skinType)
      .Field("lipsColor", &BodyAttributes::lipsColor)
      .Field("eyeColor", &BodyAttributes::eyeColor)
      .Field("eyebrowsType", &BodyAttributes::eyebrowsType)
      .Field("eyeShadowColor", &BodyAttributes::eyeShadowColor)
      .Field("hairType", &BodyAttributes::hairType)
      .Field("hairColor", &BodyAttributes::hairColor);
}

}  // namespace zyla
