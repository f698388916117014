// The features that make up a face and body. Saves hold these numbers, so new members go at the end. The NPC_ members
// belong to the cast and are not offered to the player.
#pragma once

#include "engine/base/Enum.h"

namespace zyla {

template <class T>
class Type;

// Counting from zero, SKIN6 is 5 but SKIN7 is 11, as five NPC_ members stand between them. Don't
// work out a value from the number in a name, or take the player's choices as one unbroken range.
NAMED_ENUM(SkinType, SKIN1, SKIN2, SKIN3, SKIN4, SKIN5, SKIN6, NPC_QUENNA, NPC_ISOLDE, NPC_CORIN, NPC_FENWICK,
           NPC_WYNNE, SKIN7, SKIN8, SKIN9, SKIN10, SKIN11, SKIN12, SKIN13, SKIN14, SKIN15, SKIN16, NPC_TAMSIN,
           NPC_WENDEL, NPC_AURETTE, NPC_HELKA);

NAMED_ENUM(HairType, LONG, SHORTBOB, UNDERCUT, BRAID_DOUBLE, BRAID_LONG, BUZZCUT, COMBOVER, FADE, PIGTAILS_HIGH,
           PIGTAILS_LOW, PONYBANGS, PONYHIGH, PONYLOW, SHAGGY, SIDESWEPT, WAVY, NPC_QUENNA, NPC_ISOLDE, WAVY_SHORT,
           WAVY_BUN, TWIN_BUNS, DREADS_LONG, DREADS_PIGTAILS, NPC_CORIN, NPC_FENWICK, NPC_WYNNE, NPC_TAMSIN, NPC_WENDEL,
           NPC_AURETTE, NPC_HELKA);

// Matches EyeColorType only up to NPC_ISOLDE. After that NPC_WYNNE is at 15 here and at 17 there,
// so a number can't be carried from one to the other.
NAMED_ENUM(HairColorType, BLACK, RED, BROWN, ORANGE, YELLOW, TAN, GREEN, TEAL, BLUE, PURPLE, PINK, GRAY, WHITE,
           NPC_QUENNA, NPC_ISOLDE, NPC_WYNNE, NPC_WENDEL);

NAMED_ENUM(EyeColorType, BLACK, RED, BROWN, ORANGE, YELLOW, TAN, GREEN, TEAL, BLUE, PURPLE, PINK, GRAY, WHITE,
           NPC_QUENNA, NPC_ISOLDE, NPC_CORIN, NPC_FENWICK, NPC_WYNNE, NPC_TAMSIN, NPC_WENDEL, NPC_AURETTE, NPC_HELKA);

// Has no BLACK, so RED is at 0 here and at 1 in the hair and eye colors.
NAMED_ENUM(EyeShadowColorType, RED, BROWN, ORANGE, YELLOW, TAN, GREEN, TEAL, BLUE, PURPLE, NPC_QUENNA, NPC_ISOLDE,
           NPC_WYNNE, NPC_TAMSIN, NPC_WENDEL, NPC_AURETTE, NPC_HELKA);

NAMED_ENUM(LipsColorType, TYPE1, TYPE2, TYPE3, TYPE4, TYPE5, TYPE6, TYPE7, TYPE8, TYPE9, TYPE10, VELORA_1, VELORA_2,
           VELORA_3, VELORA_4, NPC_QUENNA, NPC_ISOLDE, NPC_CORIN, NPC_FENWICK, NPC_WYNNE, NPC_TAMSIN, NPC_WENDEL,
           NPC_AURETTE, NPC_HELKA);

NAMED_ENUM(EyebrowsType, NORMAL, THICK, THICK_WITH_FADE, THIN, CUT_LEFT, CUT_RIGHT, BOY_TYPE1);

struct BodyAttributes {
  static void Describe(Type<BodyAttributes> aType);
  // Compares every member, and takes in new ones without a change here.
  bool operator==(const BodyAttributes&) const = default;

  // The braces set each feature to the value zero, so a default look is the same every time.
  SkinType skinType{};
  LipsColorType lipsColor{};
  EyeColorType eyeColor{};
  EyebrowsType eyebrowsType{};
  EyeShadowColorType eyeShadowColor{};
  HairType hairType{};
  HairColorType hairColor{};
};

}  // namespace zyla
