/*
 * Reads the tutorials into typed slides, checks them against the objects in the game's scenes and
 * looks them up by id or level. The Describe methods tie field names to members, and once a slide
 * is read, ParseSwipes turns its swipe texts into moves. AdvanceType, and through it Validate,
 * relies on those moves. Validate throws at the first problem it meets, so one call reports one
 * mistake.
 */
#include "tutorial/TutorialScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ScreenObjects.h"

namespace zyla {
namespace {

SwipeData ParseSwipe(const std::string& aText) {
  const std::vector<std::string> lWords = SplitTrimmed(aText, ' ');
  if (lWords.size() == 3) {
    // "3 5 West" gives column 3, row 5 and West. A part that does not parse falls through to the
    // same error as a wrong number of words. Whether the cell is on the board is not checked here.
    const auto lColumn = ParseInt(lWords[0]);
    const auto lRow = ParseInt(lWords[1]);
    const auto lDirection = ParseEnum<CardinalDirection>(lWords[2]);
    if (lColumn && lRow && lDirection) return {{*lColumn, *lRow}, *lDirection};
  }
  throw Error(fmt::format("\"{}\" is not a swipe like \"1 1 West\"", aText));
}

// A frame on cells that grows by an even number of them ends on their edges.
bool IsWholeFrame(Vec2 aGrow) { return std::fmod(aGrow.x, 2.0F) == 0 && std::fmod(aGrow.y, 2.0F) == 0; }

}  // namespace

void TutorialTarget::Describe(Type<TutorialTarget> aType) {
  aType.Field("object", &TutorialTarget::object)
      .Field("from", &TutorialTarget::from)
      .Field("to", &TutorialTarget::to)
      .Field("grow", &TutorialTarget::grow)
      .Field("growCells", &TutorialTarget::growCells)
      .Field("mode", &TutorialTarget::mode)
      .Field("at", &TutorialTarget::at)
      .Field("ofAnotherCanvas", &TutorialTarget::ofAnotherCanvas);
}

void TutorialSlideData::Describe(Type<TutorialSlideData> aType) {
  using Self = TutorialSlideData;
  // "swipes" fills swipeTexts, not swipes, which ParseSwipes derives from it. The checks below
  // repeat some of these names as plain strings in their error paths, so a field renamed here has
  // to be renamed there too.
  aType.Field("slide", &Self::slide)
      .Field("wait", &Self::wait)
      .Field("atOnce", &Self::atOnce)
      .Field("canvas", &Self::canvas)
      .Field("canvasMode", &Self::canvasMode)
      .Field("pre", &Self::pre)
      .Field("post", &Self::post)
      .Field("setup", &Self::setup)
      .Field("left", &Self::left)
      .Field("right", &Self::right)
      .Field("panelOffset", &Self::panelOffset)
      .Field("leftBubble", &Self::leftBubble)
      .Field("rightBubble", &Self::rightBubble)
      .Field("beside", &Self::beside)
      .Field("gradient", &Self::gradient)
      .Field("keyhole", &Self::keyhole)
      .Field("rim", &Self::rim)
      .Field("hand", &Self::hand)
      .Field("blocker", &Self::blocker)
      .Field("button", &Self::button)
      .Field("lossAversionButton", &Self::lossAversionButton)
      .Field("buttonParent", &Self::buttonParent)
      .Field("lockOthers", &Self::lockOthers)
      .Field("lock", &Self::lock)
      .Field("unlock", &Self::unlock)
      .Field("hide", &Self::hide)
      .Field("unhide", &Self::unhide)
      .Field("swipes", &Self::swipeTexts)
      .Field("frozen", &Self::frozen)
      .Field("doubleTap", &Self::doubleTap)
      .Field("pressElite", &Self::pressElite)
      .Field("placeElite", &Self::placeElite)
      .AfterRead(&Self::ParseSwipes);
}

void TutorialSlideData::ParseSwipes() {
  // Cleared first, so that reading into the same slide again replaces its moves rather than adding
  // to them.
  swipes.clear();
  for (const std::string& lText : swipeTexts) swipes.push_back(ParseSwipe(lText));
}

TutorialAdvanceType TutorialSlideData::AdvanceType() const {
  // The order decides: a slide with both a swipe and a button waits for the board. Without swipes,
  // pressElite counts as a button even when none is named.
  if (!swipes.empty()) return TutorialAdvanceType::WAIT_FOR_MATCH3_TARGET;
  return button.empty() && !pressElite ? TutorialAdvanceType::TAP_ANYWHERE : TutorialAdvanceType::WAIT_FOR_BUTTON;
}

void TutorialData::Describe(Type<TutorialData> aType) {
  aType.Field("id", &TutorialData::id)
      .Field("level", &TutorialData::level)
      .Field("screen", &TutorialData::screen)
      .Field("slides", &TutorialData::slides);
}

void TutorialScript::Describe(Type<TutorialScript> aType) { aType.Field("tutorials", &TutorialScript::tutorials); }

namespace {

// The level's scene, where every tutorial that a level starts runs.
constexpr const char* kLevelScene = "Match3";

// What the tutorial can frame or press: the objects of its level's scene, of the scenes that hold its screen, or of
// every scene when it names neither.
std::optional<ScreenObjects> ObjectsWhereItRuns(const TutorialData& aTutorial) {
  // A level settles it: the screen's name is then not looked at.
  if (!aTutorial.level.empty()) return ScreenObjects::OfScene(kLevelScene);
  ScreenObjects lObjects;
  bool lFound = false;
  for (const std::string& lScene : Assets::Base()->Names("scenes")) {
    const ScreenObjects lOfScene = ScreenObjects::OfScene(lScene);
    if (!aTutorial.screen.empty() && !lOfScene.Has(aTutorial.screen)) continue;
    // The scenes are pooled, so a name passes when any one of the scenes that hold the screen has
    // it.
    lObjects.Add(lOfScene);
    lFound = true;
  }
  // Empty when no scene was taken, which Validate reports as an unknown screen; an empty pool
  // would instead blame the first object that a slide names.
  return lFound ? std::optional(lObjects) : std::nullopt;
}

// Each object that a slide names, by its field: a slide that names none of the screen would play without its rim or
// wait for a button that never comes.
void CheckTargets(const TutorialData& aTutorial, size_t aIndex, const ScreenObjects& aObjects) {
  for (size_t i = 0; i < aTutorial.slides.size(); ++i) {
    const TutorialSlideData& lSlide = aTutorial.slides[i];
    const auto lCheck = [&](const char* aField, const std::string& aName) {
      // An empty name means that the slide does not use the field. That also lets through a target
      // given by board cells, which names no object.
      if (aName.empty() || aObjects.Has(aName)) return;
      const std::string lWhere = aTutorial.level.empty()
                                     ? (aTutorial.screen.empty() ? "any screen" : "the screen of " + aTutorial.screen)
                                     : std::string("a level's screen");
      throw FieldError({{"tutorials", aIndex}, {"slides", i}, {aField}},
                       fmt::format("{} names \"{}\", which is no object on {}", lSlide.slide, aName, lWhere));
    };
    for (const auto& [lField, lTarget] : {std::pair{"keyhole", &lSlide.keyhole}, std::pair{"rim", &lSlide.rim},
                                          std::pair{"hand", &lSlide.hand}, std::pair{"beside", &lSlide.beside}}) {
      if (*lTarget) lCheck(lField, (*lTarget)->object);
    }
    lCheck("button", lSlide.button);
    lCheck("lossAversionButton", lSlide.lossAversionButton);
    lCheck("buttonParent", lSlide.buttonParent);
    lCheck("canvas", lSlide.canvas);
    lCheck("canvasMode", lSlide.canvasMode);
  }
}

// The controller goes on to a slide by its name, so a name given twice would send the tutorial back to its first copy.
void CheckNamesOnce(const TutorialData& aTutorial, size_t aIndex) {
  for (size_t i = 0; i < aTutorial.slides.size(); ++i) {
    const auto lFirst = std::ranges::find(aTutorial.slides, aTutorial.slides[i].slide, &TutorialSlideData::slide);
    // The search returns the first slide of that name, which for a name used once is the slide
    // itself. If slides 1 and 3 share a name, slide 3 finds 1 and the error points at slide 3.
    // Different tutorials may share names, as only one is searched.
    if (lFirst - aTutorial.slides.begin() == static_cast<std::ptrdiff_t>(i)) continue;
    throw FieldError({{"tutorials", aIndex}, {"slides", i}, {"slide"}},
                     fmt::format("{} is a slide of {} already", aTutorial.slides[i].slide, aTutorial.id));
  }
}

}  // namespace

void TutorialScript::Validate() const {
  // This pass runs over all tutorials before the rules below, and its errors carry the path of the
  // field at fault, such as tutorials, 2, slides, 0, button.
  for (size_t i = 0; i < tutorials.size(); ++i) {
    const std::optional<ScreenObjects> lObjects = ObjectsWhereItRuns(tutorials[i]);
    // Happens only without a level, since with one there is always a result.
    if (!lObjects) {
      throw FieldError(
          {{"tutorials", i}, {"screen"}},
          fmt::format("{} waits for \"{}\", which is no object of any scene", tutorials[i].id, tutorials[i].screen));
    }
    CheckTargets(tutorials[i], i, *lObjects);
    CheckNamesOnce(tutorials[i], i);
  }
  for (const TutorialData& lTutorial : tutorials) {
    if (lTutorial.slides.empty()) throw Error(fmt::format("{} has no slides", lTutorial.id));
    for (const TutorialSlideData& lSlide : lTutorial.slides) {
      // The blocker goes only with a tap anywhere; a slide that waits for a button or a swipe
      // needs that input to get through.
      if (lSlide.blocker && lSlide.AdvanceType() != TutorialAdvanceType::TAP_ANYWHERE) {
        throw Error(fmt::format("{} blocks the input that it waits for", lSlide.slide));
      }
      // Growing by 2 adds a whole cell on either side, while growing by 1 adds half a cell and
      // would cut through the neighbours. A keyhole on a named object is exempt.
      if (const auto& lHole = lSlide.keyhole; lHole && lHole->object.empty() && !IsWholeFrame(lHole->grow)) {
        throw Error(fmt::format("{} cuts the pieces beside its keyhole in two: grow it by even cells", lSlide.slide));
      }
      for (const std::optional<TutorialTarget>* lTarget :
           {&lSlide.keyhole, &lSlide.rim, &lSlide.hand, &lSlide.beside}) {
        // Growth in cells needs a board to measure a cell by, and there is none outside a level.
        // Zero growth passes anywhere.
        if (lTutorial.level.empty() && *lTarget && (*lTarget)->growCells != Vec2{}) {
          throw Error(fmt::format("{} grows a frame by cells outside a level", lSlide.slide));
        }
      }
    }
  }
}

const TutorialData* TutorialScript::Find(TutorialID aId) const {
  const auto lFound = std::ranges::find(tutorials, aId, &TutorialData::id);
  // Points into tutorials, so it holds only as long as that list is unchanged. With an id given
  // twice, the first wins.
  return lFound == tutorials.end() ? nullptr : &*lFound;
}

const TutorialData* TutorialScript::FindForLevel(std::string_view aLevelName) const {
  const auto lFound = std::ranges::find(tutorials, aLevelName, &TutorialData::level);
  // The empty name is refused because tutorials without a level have an empty level too, and the
  // search would return the first of them.
  return aLevelName.empty() || lFound == tutorials.end() ? nullptr : &*lFound;
}

}  // namespace zyla
