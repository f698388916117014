// Following a tutorial as a new player does: by the hand, or by a tap where it asks for one.
#pragma once

namespace zyla {

class Driver;
struct TutorialSlideData;

// Steps until a slide waits for the player. Null when no tutorial is running, or no longer.
const TutorialSlideData* AwaitTutorialSlide(Driver& aDriver);
// Does what that slide asks.
void FollowTutorialSlide(Driver& aDriver);
// Follows every slide, if there are any, and returns how many of them were moves on the board.
int FinishTutorial(Driver& aDriver);

void AddTutorialCommands(Driver& aDriver);

}  // namespace zyla
