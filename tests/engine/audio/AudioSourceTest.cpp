/*
 * Checks that an audio source keeps its place in the clip through delay, pause, looping and
 * disabling, with time measured in tenths of the clip so that its real length does not matter.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"

namespace zyla {
namespace {

// Each test runs without a sound card, and with the one that SDL pretends to have.
class AudioSourceTest : public testing::TestWithParam<bool> {
 protected:
  AudioSourceTest() { source->SetClip(Assets::Load<AudioClip>("ui/Fanfare")); }

  // In tenths of the clip.
  void Wait(int aTenths) {
    while (aTenths-- > 0) runtime.Step(source->Clip()->Length() / 10);
  }
  float Progress() const { return source->PlaybackTime() / source->Clip()->Length(); }

  // Must stay declared before source: members are built in order and destroyed in reverse, so the
  // runtime is there for the object's whole life.
  Runtime runtime{{.isInteractive = GetParam()}};
  Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
};

TEST_P(AudioSourceTest, FollowsRealTimeThroughDelayAndPause) {
  Time::SetScale(0);
  source->PlayAfter(source->Clip()->Length() / 5);
  EXPECT_TRUE(source->IsPlaying());
  Wait(5);
  source->Pause();
  Wait(20);
  EXPECT_FALSE(source->IsPlaying());
  // Five tenths less the delay of two leave 0.3, though the time scale is 0; the twenty tenths
  // spent paused add nothing.
  EXPECT_NEAR(Progress(), 0.3, 0.01);

  source->Resume();
  Wait(6);
  EXPECT_TRUE(source->IsPlaying());
  Wait(2);
  source->Resume();
  // The clip ran out after 1.1 lengths, and Resume does not restart a finished one.
  EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, LoopsUntilItIsDisabled) {
  source->loop = true;
  source->Play();
  Wait(24);
  EXPECT_NEAR(Progress(), 0.4, 0.01);
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(SoundCard, AudioSourceTest, testing::Bool());

}  // namespace
}  // namespace zyla
