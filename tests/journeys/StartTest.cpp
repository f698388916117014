/*
 * Boots the real game twice over one data folder, and each time expects the first scene, something
 * to tap and no logged errors.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "playtest/game/Playtest.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

TEST(Start, TheGameBootsWithoutErrorsAndCanBeStartedAgain) {
  // Declared outside the loop, so the second game meets the first one's data.
  const TempFolder lData;
  for (int i = 0; i < 2; ++i) {
    Playtest lGame({.data = lData.Path()});
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    lGame.Settle();
    EXPECT_THAT(lGame.Ui(), testing::Contains(testing::Field(&UiItem::tappable, true)));
    EXPECT_THAT(lGame.TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace zyla
