// The enumerations that the story's data and its screenplays share.
#pragma once

#include "state/records/Characters.h"

namespace zyla {

NAMED_ENUM(Speaker, Left, Right);

// What a line can show in the topic box.
namespace StoryItem {
NAMED_ENUM(ID, None, TavisSmartPhone, FashionShowTicket, QuiltedJacket, CudsworthBusted, CudsworthFixed,
           TavisRuinedBanner, TavisFixedBanner, PinkCellStack, BeeCupcake, RenniesTaviPortrait, TwinBracelets,
           HatInTree, AlbumMockup, CDStack, EscapeKey, SpecialCake);
}  // namespace StoryItem

// Who stays on stage before a line places its own characters.
NAMED_ENUM(MannequinClearType, Ignore, RoomDefaults, All, AllExceptPlayer);

// The clothes that a dress-up starts on, and whether it happens in the closet (Normal) or on the spot.
NAMED_ENUM(CustomizationType, Normal, Top, Bottom, Shoes, Accessories);
NAMED_ENUM(InterfaceType, Normal, OnLocation);

// In coins.
NAMED_ENUM(GoalCost, Free = 0, _5 = 5, _10 = 10, _25 = 25, _50 = 50, _100 = 100, _200 = 200, _250 = 250, _300 = 300,
           _400 = 400, _500 = 500, _1000 = 1000);
NAMED_ENUM(GoalType, None, CleanRoom, CustomizeRoom, CustomizeCharacter, SocialMedia);
NAMED_ENUM(CutsceneTransition, None, Fade);
NAMED_ENUM(StreetGoalType, None, Casual, Grabbable, Focus);

}  // namespace zyla
