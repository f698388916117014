/*
 * Turns short text pictures into running boards and reads boards back as the same kind of text.
 * SetUp loads the bare scene and keeps its BareBoard in bare, which the other helpers work
 * through, so nothing here can be used before it. Play builds a level text and starts it; gestures
 * then go in as input, and WaitFor holds the test until the board reaches a state.
 */
#include "match3/board/support/BoardTest.h"

#include "match3/board/BoardTypes.h"
#include "match3/board/levelfile/Legend.h"

namespace zyla {
namespace {

std::string MarkOf(const Ref<Match3Tile>& aTile) {
  if (!aTile) return "_";
  for (const auto* lEntries : {&Legend::Colors(), &Legend::Boosters(), &Legend::Objects()}) {
    if (const Legend::Entry* lEntry = Legend::FindId(*lEntries, aTile->TrueGuid())) return lEntry->mark;
  }
  return "?";
}

}  // namespace

void BoardTest::OnLaunch() {
  ShellTest::OnLaunch();
  RegisterBoardTypes();
}

void BoardTest::SetUp() {
  ShellTest::SetUp();
  Scenes::Load(BareBoard::kScene);
  Game().Frames(2);
  bare = Scenes::FindOfType<BareBoard>();
}

void BoardTest::Play(const std::string& aTiles, const std::map<std::string, std::string>& aRest) {
  std::map<std::string, std::string> lParts = aRest;
  // insert keeps keys that are already there, so these defaults fill only what the caller left
  // out.
  lParts.insert(
      {{"colors", "heart, star, bag, gem, bow, perfume"}, {"seeds", "1"}, {"boosters", "all"}, {"elite", "all"}});
  std::string lText = "tiles\n" + aTiles;
  for (const auto& [lName, lValue] : lParts) {
    const bool lIsPicture = lName == "covers" || lName == "layers" || lName == "spawns";
    lText += fmt::format("\n{}{}{}", lName, lIsPicture ? "\n" : " ", lValue);
  }
  // Each "/" becomes a line break only now, in every setting as well as in the pictures.
  ASSERT_TRUE(bare->Play(Match3LevelData::Parse(ReplaceAll(lText, "/", "\n"))));
  Game().Frames(1);
}

void BoardTest::PlayClosed(const std::string& aTiles, std::map<std::string, std::string> aRest) {
  std::string& lSpawns = aRest["spawns"] = aTiles;
  // Every mark becomes "." while spaces and row breaks stay, so "# X / X X" gives ". . / . .".
  std::ranges::replace_if(lSpawns, [](char a) { return a != ' ' && a != '/'; }, '.');
  Play(aTiles, aRest);
}

std::string BoardTest::Picture() const {
  const Match3LevelData& lLevel = *Board().CurrentLevel();
  std::string lPicture;
  ForEachCell(lLevel.Bounds(), [&](Vec2Int aCell) {
    lPicture += aCell.x > 0 ? " " : (aCell.y > 0 ? " / " : "");
    lPicture += lLevel.HasCell(aCell) ? MarkOf(TileAt(aCell)) : "#";
  });
  return lPicture;
}

void BoardTest::DoubleTap(Vec2Int aCell) {
  Tap(aCell);
  Tap(aCell);
}

void BoardTest::WaitFor(BoardState aState) {
  ASSERT_TRUE(Game().WaitUntil([&] { return Board().CurrentState() == aState; }))
      << "still " << EnumName(Board().CurrentState()) << " on " << Picture();
}

void BoardTest::Move(Vec2Int aFrom, Vec2Int aTo) {
  Drag(aFrom, aTo);
  Rest();
}

}  // namespace zyla
