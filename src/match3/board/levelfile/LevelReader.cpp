/*
 * Parses the text of a level line by line and stops at the first mistake by throwing a
 * LevelFileError. A line is a setting, the name of a picture, or a row of the picture that is
 * open. The tiles must be the first picture, since they fix the size and the cells that the later
 * pictures are checked against. Once the text has ended, Finish fills in default spawns and makes
 * the checks that need the whole level. Nothing resets the state in between, so a reader serves
 * one text.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/Strings.h"
#include "match3/board/levelfile/Legend.h"
#include "match3/board/levelfile/LevelFile.h"

namespace zyla {
namespace {

using Words = std::vector<std::string>;

// What a level may hold, well past what any level needs: a number beyond them is a slip of the keyboard, and a level
// with 100000 moves would pay for every one that is left at its win. docs/levels.md lists them.
struct Bounds {
  // Both ends are allowed: kMoves takes 1 and 99, and refuses 0 and 100.
  int least;
  int most;
};
constexpr Bounds kMoves{1, 99};
constexpr Bounds kGoalCount{1, 999};
constexpr Bounds kWeight{1, 10};
constexpr Bounds kSeed{-999999, 999999};
constexpr Bounds kWallType{0, 9};

// Tabs count as spaces, so a picture's columns may be lined up with either.
Words WordsOf(std::string_view aText) { return SplitTrimmed(ReplaceAll(std::string(aText), "\t", " "), ' '); }

class LevelReader {
 public:
  LevelDefinition Read(std::string_view aText) {
    // One flag for each slot, all off, so that the list has its full length even without an
    // "elite" line and ReadEliteBooster can index it by slot.
    level.allowedEliteBoosters.assign(Legend::EliteBoosters().size(), 0);
    for (const std::string& lLine : Split(aText, '\n')) {
      ++line;
      // Without a "//" find gives npos, and substr then keeps the whole line.
      ReadLine(Trim(std::string_view(lLine).substr(0, lLine.find("//"))));
    }
    // No further line closes the last picture, so its rows are counted here.
    EndPicture();
    return Finish();
  }

 private:
  template <class... Args>
  [[noreturn]] void Refuse(fmt::format_string<Args...> aFormat, Args&&... aArgs) const {
    // The error carries the current value of line, so the checks made after reading must first set
    // it to the line they mean to blame.
    throw LevelFileError(line, fmt::format(aFormat, std::forward<Args>(aArgs)...));
  }

  void ReadLine(std::string_view aLine) {
    const Words lWords = WordsOf(aLine);
    if (lWords.empty()) return;
    const std::string& lFirst = lWords[0];
    constexpr size_t kLongestMark = 2;
    // While a picture is open, a first word of one or two characters makes the line a row, and a
    // longer one ends the picture. A setting's name must therefore be longer than any mark. Blank
    // lines have returned already, so they may stand between rows.
    if (!picture.empty() && lFirst.size() <= kLongestMark) return ReadRow(lWords);

    EndPicture();
    // The name is entered before the line is handled, which lets "tiles" pass the test in
    // BeginPicture. As a name may come only once, all items of a setting stand on one line.
    if (!seen.insert(lFirst).second) Refuse("\"{}\" is given twice", lFirst);
    if (lFirst == "tiles" || lFirst == "covers" || lFirst == "layers" || lFirst == "spawns")
      return BeginPicture(lFirst);
    // Commas part the items and spaces part the words of an item: "colors a 2, b" gives
    // ReadSetting first {"a", "2"} and then {"b"}.
    for (const std::string& lItem : SplitTrimmed(aLine.substr(lFirst.size()), ',')) ReadSetting(lFirst, WordsOf(lItem));
  }

  void ReadSetting(const std::string& aName, const Words& aItem) {
    if (aName == "goals") return ReadGoal(aItem);
    if (aName == "colors") return ReadColor(aItem);
    if (aName == "walls") return ReadWall(aItem);
    // The settings from here on take one word for each item, so a second word means that two items
    // ran together.
    if (aItem.size() > 1) Refuse("a comma is missing after \"{}\"", aItem[0]);
    if (aName == "boosters") return ReadBooster(aItem[0], level.allowedBoostersInGame);
    if (aName == "carry") return ReadBooster(aItem[0], level.allowedBoostersCarryIn);
    if (aName == "elite") return ReadEliteBooster(aItem[0]);
    if (aName == "seeds") return level.seeds.push_back(Number(aItem[0], kSeed, "a seed"));
    if (aName != "moves") Refuse("there is no setting \"{}\"", aName);
    level.swaps = Number(aItem[0], kMoves, "moves");
  }

  int Number(const std::string& aWord) const {
    const std::optional<int> lNumber = ParseInt(aWord);
    if (!lNumber) Refuse("\"{}\" is not a number", aWord);
    return *lNumber;
  }

  // Adds the range to the plain overload: "moves 120" is refused with "moves 120 is none of 1 to
  // 99".
  int Number(const std::string& aWord, Bounds aBounds, std::string_view aWhat) const {
    const int lNumber = Number(aWord);
    if (lNumber < aBounds.least || lNumber > aBounds.most) {
      Refuse("{} {} is none of {} to {}", aWhat, aWord, aBounds.least, aBounds.most);
    }
    return lNumber;
  }

  void ReadGoal(const Words& aItem) {
    constexpr size_t kMostGoals = 3;
    // Finish can judge goals only when the whole level is known, and then needs this line for its
    // message.
    goalsLine = line;
    if (level.goalIds.size() == kMostGoals) Refuse("a level has at most {} goals", kMostGoals);
    // Tries the lists in turn until one of them knows the id, so a goal may be a piece of any of
    // these five kinds.
    const auto lKnows = [&](const auto&... aEntries) { return (Legend::FindId(aEntries, aItem[0]) || ...); };
    if (!lKnows(Legend::Colors(), Legend::Boosters(), Legend::Objects(), Legend::Covers(), Legend::Layers())) {
      Refuse("there is no piece \"{}\"", aItem[0]);
    }
    if (aItem.size() != 2) Refuse("a goal is an id and a count");
    // The level would play only the first, while its start popup shows both.
    if (std::ranges::count(level.goalIds, aItem[0]) > 0) Refuse("the goal \"{}\" is given twice", aItem[0]);
    level.goalIds.push_back(aItem[0]);
    level.goalRequirements.push_back(Number(aItem[1], kGoalCount, "a goal's count"));
  }

  void ReadColor(const Words& aItem) {
    if (!Legend::FindId(Legend::Colors(), aItem[0])) Refuse("there is no colour \"{}\"", aItem[0]);
    if (aItem.size() > 2) Refuse("a comma is missing after \"{}\"", aItem[0]);
    // The board keeps one weight for each colour: the second would silently win.
    if (std::ranges::count(level.availableTileIds, aItem[0]) > 0) Refuse("the colour \"{}\" is given twice", aItem[0]);
    level.availableTileIds.push_back(aItem[0]);
    // The weight may be left out and is then 1.
    level.availableTileWeight.push_back(aItem.size() == 2 ? Number(aItem[1], kWeight, "a colour's weight") : 1);
  }

  void ReadWall(const Words& aItem) {
    if (aItem.size() != 3) Refuse("a wall is x, y and a type");
    // Walls may be given before the tiles, when the board's size is still unknown, so they are
    // held to the largest board: 0 to 11 in both directions.
    const Bounds lCell{0, LevelDefinition::kMaxSide - 1};
    level.wallCoords.push_back({Number(aItem[0], lCell, "a wall's column"), Number(aItem[1], lCell, "a wall's row")});
    level.wallTypes.push_back(Number(aItem[2], kWallType, "a wall's type"));
  }

  // One word may add several ids: "all" adds each booster in the order of the Legend, and "carpet"
  // each one whose id starts with it. Other words must match an id in full. A list that has not
  // grown means that nothing matched.
  void ReadBooster(const std::string& aWord, Words& aIds) const {
    const size_t lBefore = aIds.size();
    for (const Legend::Entry& lBooster : Legend::Boosters()) {
      const bool lIsCarpet = aWord == "carpet" && lBooster.id.starts_with(aWord);
      if (aWord == "all" || aWord == lBooster.id || lIsCarpet) aIds.push_back(lBooster.id);
    }
    if (aIds.size() == lBefore) Refuse("there is no booster \"{}\"", aWord);
  }

  void ReadEliteBooster(const std::string& aWord) {
    const Words& lNames = Legend::EliteBoosters();
    // An unknown name is refused up front, so the loop below need not notice that it set no flag.
    // With three slots, the name of the second gives 0, 1, 0.
    if (aWord != "all" && std::ranges::count(lNames, aWord) == 0) Refuse("there is no elite booster \"{}\"", aWord);
    for (size_t i = 0; i < lNames.size(); ++i) {
      if (aWord == "all" || aWord == lNames[i]) level.allowedEliteBoosters[i] = 1;
    }
  }

  void BeginPicture(const std::string& aName) {
    if (!seen.contains("tiles")) Refuse("\"tiles\" must be the first picture");
    picture = aName;
    row = 0;
  }

  // Runs before each new name and at the end of the text, and does nothing if no picture is open.
  // The tiles set the height, so the comparison can fail only for the other pictures.
  void EndPicture() {
    if (picture == "tiles") size.y = row;
    if (!picture.empty() && row != size.y) Refuse("\"{}\" has {} rows, not {}", picture, row, size.y);
    picture.clear();
  }

  void ReadRow(const Words& aMarks) {
    const auto lWidth = static_cast<int>(aMarks.size());
    // The first row of the tiles sets the width for every row after it, in this picture and the
    // later ones. It can't be 0, because ReadLine drops lines without words.
    if (size.x == 0) size.x = lWidth;
    if (lWidth != size.x) Refuse("this row has {} marks, not {}", lWidth, size.x);
    for (int x = 0; x < lWidth; ++x) {
      // A "#" leaves the cell out, whereas a "." among the tiles makes a cell with nothing drawn
      // on it.
      if (aMarks[x] != Legend::kNoCell) ReadMark(aMarks[x], {x, row});
    }
    ++row;
  }

  void ReadMark(const std::string& aMark, Vec2Int aCell) {
    // The cell is added before the test of HasCell, so a mark among the tiles is on the board by
    // definition. In the other pictures only "." and "#" may stand where the board has no cell.
    if (picture == "tiles") level.gridCoords.push_back(aCell);
    if (aMark == Legend::kNothing) return;
    if (!level.HasCell(aCell)) Refuse("\"{}\" at ({}, {}) is off the board", aMark, aCell.x, aCell.y);
    if (picture == "tiles") return ReadTile(aMark, aCell);
    if (picture == "covers") return ReadCover(aMark, aCell);
    if (picture == "layers") return ReadLayer(aMark, aCell);
    ReadSpawn(aMark, aCell);
  }

  [[noreturn]] void RefuseMark(const std::string& aMark) const {
    Refuse("\"{}\" is no mark of \"{}\"", aMark, picture);
  }

  const Legend::Entry& Lookup(const Legend::Entries& aEntries, const std::string& aMark) const {
    const Legend::Entry* lEntry = Legend::FindMark(aEntries, aMark);
    if (!lEntry) RefuseMark(aMark);
    return *lEntry;
  }

  void ReadTile(const std::string& aMark, Vec2Int aCell) {
    if (aMark == Legend::kEmptyCell) return level.emptyCoords.push_back(aCell);
    // Objects go to lists of their own, while colours and boosters share the fixed tiles. The
    // boosters come last and go through Lookup, which refuses a mark that none of the three knows.
    if (const Legend::Entry* lObject = Legend::FindMark(Legend::Objects(), aMark)) {
      level.extraTileCoords.push_back(aCell);
      return level.extraTileIds.push_back(lObject->id);
    }
    const Legend::Entry* lColor = Legend::FindMark(Legend::Colors(), aMark);
    level.existingTileCoords.push_back(aCell);
    level.existingTileIds.push_back(lColor ? lColor->id : Lookup(Legend::Boosters(), aMark).id);
  }

  void ReadCover(const std::string& aMark, Vec2Int aCell) {
    const Legend::Entry& lCover = Lookup(Legend::Covers(), aMark);
    level.modifierCoords.push_back(aCell);
    level.modifierIds.push_back(lCover.id);
    level.modifierHealth.push_back(lCover.health);
  }

  void ReadLayer(const std::string& aMark, Vec2Int aCell) {
    const Legend::Entry& lLayer = Lookup(Legend::Layers(), aMark);
    // The four lists grow together, which keeps them paired by index.
    level.gridModifierCoords.push_back(aCell);
    level.gridModifierIds.push_back(lLayer.id);
    level.gridModifierMetadata.push_back(lLayer.metadata);
    level.gridModifierHealth.push_back(lLayer.health);
    // The level keeps neither the mark nor its line, and CheckCurtains needs both.
    if (lLayer.id == Legend::kCurtain) curtains.push_back({aMark, aCell, line});
  }

  void ReadSpawn(const std::string& aMark, Vec2Int aCell) {
    if (aMark != "v" && aMark != "^" && aMark != "x") RefuseMark(aMark);
    // An "x" passes both tests and puts the cell in both lists.
    if (aMark != "^") level.spawnCoords.push_back(aCell);
    if (aMark != "v") level.reverseSpawnCoords.push_back(aCell);
  }

  LevelDefinition Finish() {
    // A fault from FindFault belongs to no single line, so it is reported with 0.
    line = 0;
    // Only a missing picture brings in the defaults: one drawn with nothing but "." leaves the
    // level without spawns. They are set before FindFault so that it checks them too.
    if (!seen.contains("spawns")) {
      level.spawnCoords = Legend::DefaultSpawns(level);
      level.reverseSpawnCoords = Legend::DefaultReverseSpawns(level);
    }
    if (const std::optional<std::string> lFault = level.FindFault()) Refuse("{}", *lFault);
    CheckCurtains();
    // CheckCurtains has moved line, so it is set again for the messages about goals.
    line = goalsLine;
    for (size_t i = 0; i < level.goalIds.size(); ++i) {
      const std::string& lGoal = level.goalIds[i];
      if (!Holds(lGoal)) Refuse("the level holds no \"{}\", nor makes any, for its goal", lGoal);
      // Shoeboxes and paper are never dealt: the goal counts the cells that start with them.
      const std::optional<int> lOnBoard = CellsStartingWith(lGoal);
      // Pieces that CellsStartingWith does not count give no number and so have no limit. A goal
      // of 12 paper on a board with 10 such cells is refused.
      if (lOnBoard && level.goalRequirements[i] > *lOnBoard) {
        Refuse("the goal asks for {} {}, but only {} cells start with it", level.goalRequirements[i], lGoal, *lOnBoard);
      }
    }
    return level;
  }

  // Each colour of curtain is one pair: without the other end, the board looks for it on every move.
  void CheckCurtains() {
    for (const Curtain& lCurtain : curtains) {
      line = lCurtain.line;
      // The case of the mark tells the two ends apart: one with a capital letter sends, and its
      // partner is the same mark in small letters.
      const bool lSends = lCurtain.mark != ToLower(lCurtain.mark);
      const std::string lOther = lSends ? ToLower(lCurtain.mark) : ToUpper(lCurtain.mark);
      if (std::ranges::count(curtains, lOther, &Curtain::mark) == 0) {
        Refuse("the curtain \"{}\" at ({}, {}) has no {} \"{}\"", lCurtain.mark, lCurtain.cell.x, lCurtain.cell.y,
               lSends ? "receiver" : "sender", lOther);
      }
      // find stops at the first curtain with this mark, so a different address means that this one
      // is a repeat. That works only while the loop holds references into curtains, not copies.
      if (&lCurtain != &*std::ranges::find(curtains, lCurtain.mark, &Curtain::mark)) {
        Refuse("a second curtain \"{}\" at ({}, {}): each colour is one sender and one receiver", lCurtain.mark,
               lCurtain.cell.x, lCurtain.cell.y);
      }
    }
  }

  // For a piece that only the pictures place, how many cells hold it.
  std::optional<int> CellsStartingWith(const std::string& aGoal) const {
    if (aGoal == "shoebox") return static_cast<int>(std::ranges::count(level.modifierIds, aGoal));
    if (aGoal == "paper") return static_cast<int>(std::ranges::count(level.gridModifierIds, aGoal));
    return std::nullopt;
  }

  // Whether the goal's piece is dealt, drawn, made by matches or brought in. Fan mail is sent in for its goal.
  bool Holds(const std::string& aGoal) const {
    const auto lHas = [&](const Words& aIds) { return std::ranges::count(aIds, aGoal) > 0; };
    return aGoal == "fan-mail" || lHas(level.availableTileIds) || lHas(level.existingTileIds) ||
           lHas(level.extraTileIds) || lHas(level.modifierIds) || lHas(level.gridModifierIds) ||
           lHas(level.allowedBoostersInGame) || lHas(level.allowedBoostersCarryIn);
  }

  struct Curtain {
    std::string mark;
    Vec2Int cell;
    int line = 0;
  };

  LevelDefinition level;
  // Filled by ReadLayer and paired up by CheckCurtains once the text has ended.
  std::vector<Curtain> curtains;
  std::set<std::string> seen;
  // The name of the open picture, or empty when there is none.
  std::string picture;
  // Zero until the tiles are read: the width comes from their first row, the height from their
  // end.
  Vec2Int size;
  int row = 0;
  int line = 0;
  int goalsLine = 0;
};

}  // namespace

LevelDefinition LevelFile::Read(std::string_view aText) { return LevelReader().Read(aText); }

}  // namespace zyla
