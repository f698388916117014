// What the tutorials say and show: the table in content/data/TutorialScript.xml. A row describes the whole screen for
// as long as its slide lasts; only locks by name carry over to the next one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/utilities/Direction.h"

namespace zyla {

NAMED_ENUM(TutorialID, NONE, AVATAR_CREATION_INTRO, LOCATION_SCENE_INTRO, SHOW_EVENTS, MATCH3_BASICS, MATCH3_MATCH4,
           MATCH3_MATCH5_TSHAPE, MATCH3_MATCH5_ROW, MATCH3_BOOSTER_COMBOS, MATCH3_BLOCKED_ELITEBOOSTER,
           MATCH3_PRIVATE_JET_ELITE_BOOSTER, MATCH3_PATTERN_PAPER, MATCH3_DISLIKES, MATCH3_SHOES, MATCH3_SHOEBOXES,
           MATCH3_PATTERN_PAPER_LVL2, MATCH3_SHOEBOXES_LVL2, MATCH3_SPOTLIGHTS, MATCH3_RISING_TILES, MATCH3_LIKES,
           MATCH3_FANMAIL, LOCATION_SHOWLIVES, LOCATION_SHOWBANK, LOCATION_SHOWSTORE, LOCATION_SHOWADS,
           MATCH3_CLOTHESRACK, AVATAR_CREATION_EXPLAIN_FASHION_SHOW, MATCH3_CURTAINS, MATCH3_CURTAINS_AND_LIKES,
           MATCH3_CURTAINS_AND_SHOES, LOCATION_SHOW_STREETGOALS, MATCH3_SHOPPING_CART, LOCATION_SHOWLEADERBOARDS,
           LOCATION_POST_PROMPTFIRSTTASK);

// A slide's name is also the key of its text.
NAMED_ENUM(TutorialSlide, NONE, INTRO_DESCRIPTION, INTRO_SHOW_FEATURES, INTRO_MESS_WITH_FEATURES, INTRO_WAIT_FOR_OUTFIT,
           INTRO_OUTFIT_AND_CLOTHES, INTRO_MESS_WITH_OUTFITCLOTHES, INTRO_WAIT_FOR_NAME, INTRO_SHOW_CONFIRM,
           INTRO_REMOVE_CONFIRM, LOCATION_DESCRIPTION, LOCATION_SHOW_GOALS, LOCATION_EXPLAIN_SHOW,
           LOCATION_EXPLAIN_SHOW2, LOCATION_SHOW_MATCH3, LOCATION_EXPLAIN_MATCH_OBJECTIVES, MATCH3_BASICS_INTRO,
           MATCH3_BASICS_SHOWOBJECTIVES, MATCH3_MATCH4_MAKE_CAMERA, MATCH3_MATCH4_USE_CAMERA, MATCH3_MATCH4_MAKE_CARPET,
           MATCH3_MATCH4_USE_CARPET, MATCH3_MAKE_LIPSTICK, MATCH3_USE_LIPSTICK, MATCH3_MAKE_GLITTERBOMB,
           MATCH3_USE_GLITTERBOMB, MATCH3_MAKECOMBOCAMERA, MATCH3_BLOCKEDBOOSTER, MATCH3_BLOCKEDBOOSTER_PLACE,
           MATCH3_PRIVATEJETBOOSTER, MATCH3_PRIVATEJETBOOSTER_PLACE, MATCH3_SHOW_PATTERNPAPER, MATCH3_SHOW_DISLIKES,
           MATCH3_SHOW_SHOES, MATCH3_SHOW_SHOEBOXES, LOCATION_SHOW_LIVES, LOCATION_SHOW_STORE, LOCATION_SHOW_ADS,
           MATCH3_MATCH_LVL2_PAPER, MATCH3_MATCH_LVL2_SHOEBOXES, MATCH3_MATCH_SPOTLIGHT, MATCH3_SHOW_RISINGTILES,
           MATCH3_SHOW_LIKES, MATCH3_SHOW_LIKES_MATCHES, MATCH3_FANMAIL_SHOWMETER, MATCH3_FANMAIL_MATCH1,
           MATCH3_FANMAIL_MATCH2, MATCH3_FANMAIL_SHOWMAIL, MATCH3_SHOW_CLOTHESRACK, LOCATION_SHOW_EVENTS,
           LOCATION_SHOW_BANK, MATCH3_SHOW_CURTAINS, MATCH3_SHOW_OTHERSIDE_CURTAINS, MATCH3_CURTAINS_AND_LIKES,
           MATCH3_CURTAINS_AND_LIKES_2, MATCH3_CURTAINS_AND_SHOES, MATCH3_CURTAINS_AND_SHOES_2,
           LOCATION_STREETGOALS_SHOW_GOALS, LOCATION_STREETGOALS_SHOW_STREETGOALS_TAB,
           LOCATION_STREETGOALS_EXPLAIN_STREETGOALS_1, LOCATION_STREETGOALS_EXPLAIN_STREETGOALS_2,
           LOCATION_STREETGOALS_EXPLAIN_STREETGOALS_3, MATCH3_SHOPPING_CART_SHOW, MATCH3_SHOPPING_CART_MOVE,
           MATCH3_SHOPPING_CART_SHOW_MOVED, LOCATION_SHOW_LEADERBOARDS, LOCATION_POSTM3_PROMPTFIRSTTASK_SHOWTASK,
           LOCATION_POSTM3_PROMPTFIRSTTASK_PRESSBUTTON);

NAMED_ENUM(TutorialAdvanceType, NONE, TAP_ANYWHERE, WAIT_FOR_BUTTON, WAIT_FOR_MATCH3_TARGET);
NAMED_ENUM(TutorialCharacterType, NONE, RENNIE, NERISSA, TAVI, MIRELLE);
// How a speaker comes and goes: a synced show waits for the other side to walk off first.
NAMED_ENUM(TutorialPanelAnim, SHOW, HIDE, SYNCED_SHOW);
// How the rim follows an object: to where it is, to where it is and then by the target's offset, or not at all, when
// only its size is taken.
NAMED_ENUM(TutorialPositionMode, WORLD_SPACE, SCREEN_SPACE, OTHER);

// What a slide with a wait changes at once; the rest of it waits. Text: who goes on speaking says the slide's words.
// Gradient: the shade is as the slide has it. Rim: the rim goes. Leave: a side that the slide gives nobody walks off.
NAMED_ENUM(TutorialAtOnce, Text, Gradient, Rim, Leave);

// Something on the screen: an object, by name or path, or else the block of board cells between two corners.
struct TutorialTarget {
  static void Describe(Type<TutorialTarget> aType);

  std::string object;
  Vec2Int from;
  Vec2Int to;
  Vec2 grow;       // added to its size: pixels for an object, cells for a block
  Vec2 growCells;  // added to an object's size too, in widths of the level's cells
  // For a rim on an object only.
  TutorialPositionMode mode = TutorialPositionMode::WORLD_SPACE;
  Vec2 at;  // moves it, in SCREEN_SPACE only; y upwards
  // The object is on a canvas other than the one the overlay takes its layout from.
  bool ofAnotherCanvas = false;
};

struct TutorialSlideData {
  static void Describe(Type<TutorialSlideData> aType);
  void ParseSwipes();
  // A slide that allows moves waits for one, and one that names a button or a booster waits for its press.
  TutorialAdvanceType AdvanceType() const;

  TutorialSlide slide = TutorialSlide::NONE;
  float wait = 0;  // seconds before it shows, behind the blocker
  // Meanwhile the screen stays as the slide before left it, but for these.
  std::vector<TutorialAtOnce> atOnce;
  std::string canvas;      // the screen's canvas, whose layout the overlay takes
  std::string canvasMode;  // the screen's canvas, which the overlay joins: drawn by its camera, among its sprites
  // A level's own preparations: "pre" before the wait, and after it "post", or "setup", which leaves the board's hold
  // on hints and elite boosters as it is.
  bool pre = false;
  bool post = false;
  bool setup = false;

  // Who speaks, and from which side.
  TutorialCharacterType left = TutorialCharacterType::NONE;
  TutorialCharacterType right = TutorialCharacterType::NONE;
  Vec2 panelOffset;
  // Moves a speech bubble off where its panel puts it, until the tutorial ends: x towards the screen's middle, y
  // upwards.
  std::optional<Vec2> leftBubble;
  std::optional<Vec2> rightBubble;
  // What the speaker keeps clear of: the bubble narrows, and grows taller, to fit between it and the screen's edge.
  std::optional<TutorialTarget> beside;

  bool gradient = true;
  std::optional<TutorialTarget> keyhole;
  std::optional<TutorialTarget> rim;
  // It taps an object or a single cell, and otherwise drags from the one corner to the other.
  std::optional<TutorialTarget> hand;

  bool blocker = false;
  std::string button;
  std::string lossAversionButton;  // takes its place while win streaks are on
  std::string buttonParent;        // the button is then that child of this object, and every other button is locked
  bool lockOthers = false;
  std::vector<std::string> lock;
  std::vector<std::string> unlock;
  // Hides buttons by name until the tutorial ends, and shows them again.
  std::vector<std::string> hide;
  std::vector<std::string> unhide;

  std::vector<std::string> swipeTexts;  // "1 1 West"
  std::vector<SwipeData> swipes;
  bool frozen = false;
  bool doubleTap = true;
  // Slots of elite boosters: the one that is given and must be pressed, and the one that must be placed.
  std::optional<int> pressElite;
  std::optional<int> placeElite;
};

struct TutorialData {
  static void Describe(Type<TutorialData> aType);

  TutorialID id = TutorialID::NONE;
  std::string level;   // the teaching level that starts it
  std::string screen;  // an object that must be showing before the first slide does
  std::vector<TutorialSlideData> slides;
};

class TutorialScript : public DataAsset {
 public:
  static void Describe(Type<TutorialScript> aType);
  void Validate() const override;

  // Both are null when there is none.
  const TutorialData* Find(TutorialID aId) const;
  const TutorialData* FindForLevel(std::string_view aLevelName) const;

  std::vector<TutorialData> tutorials;
};

}  // namespace zyla
