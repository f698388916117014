// The entry point of every test program: no display and no sound card are ever needed.

#include <gmock/gmock.h>

#include <cstdlib>

int main(int aCount, char** aArguments) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&aCount, aArguments);
  return RUN_ALL_TESTS();
}
