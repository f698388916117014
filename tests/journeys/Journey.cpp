/*
 * Runs one whole game for a test, from boot to an orderly end. Boot builds a Playtest on the
 * test's own folder, the input helpers act on it and let it settle, and Stop checks its logged
 * errors before destroying it. The helpers use the game without testing for it, so Boot must come
 * first.
 */
#include "journeys/Journey.h"

#include "engine/base/Strings.h"
#include "engine/platform/Archive.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Xml.h"
#include "engine/ui/Dropdown.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"
#include "story/support/StoryPlayer.h"

namespace zyla {

void Journey::Boot(const std::string& aSave) {
  // The running game is checked and destroyed before another one opens the same data folder.
  Stop();
  options.data = data.Path();
  options.save = aSave;
  game.emplace(options);
  Log::SetPrintedLevel(LogLevel::Warning);
  game->Settle();
}

int Journey::BuiltInLevelCount() {
  const std::string lPack = Environment().contentFolder + "/base.pack";
  const std::unique_ptr<Archive> lBase = Archive::Open(lPack);
  const std::optional<std::string> lText = lBase ? lBase->Read("data/board/DefaultLevels.xml") : std::nullopt;
  // Each step passes an empty optional on to the next, so a missing pack, file, element or number
  // ends in the one throw below.
  const std::optional<XmlElement> lLevels = lText ? XmlElement::Parse(*lText, lPack) : std::nullopt;
  const std::optional<int> lCount = lLevels ? ParseInt(lLevels->AttributeOr("defaultLevelCount")) : std::nullopt;
  if (!lCount) throw Error(lPack + " says nothing of its built-in levels");
  return *lCount;
}

void Journey::Stop() {
  if (game) EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
  game.reset();
}

void Journey::EnterHome() {
  Press("Start Button");
  StoryPlayer lPlayer(*game);
  lPlayer.skipsDialogue = true;
  lPlayer.PlayUntil([] { return StoryPlayer::State() == "Idle"; });
  DismissPopups();
}

void Journey::DismissPopups() {
  game->Seconds(1);
  game->Settle();
  // The current menu is asked for afresh after each close, so popups that follow one another are
  // closed too.
  while (const auto lMenu = IHomeScreen::Find()->GetMenuStack().Current()) {
    lMenu->Close();
    game->Settle();
  }
}

void Journey::Press(std::string_view aName) {
  game->Tap(aName);
  game->Settle();
}

std::vector<std::string> Heard(Driver& aGame) {
  std::vector<std::string> lClips;
  const Json lSounds = aGame.TakeSounds();
  for (const Json& lSound : lSounds.Items()) lClips.push_back(lSound["clip"].AsString());
  return lClips;
}

void Journey::Back() {
  game->Back();
  game->Settle();
}

void Journey::Choose(std::string_view aDropdown, int aIndex) {
  // Nothing settles here, unlike in Press and Back; a caller that needs the effect must let the
  // game run.
  Scenes::Find(aDropdown)->Get<Dropdown>()->SetValue(aIndex);
}

}  // namespace zyla
