/*
 * Drives the AudioManager through channels, content actions and restarts, and checks which clips
 * play on which source and how loud. Most tests use a small channel that the fixture creates,
 * filled with clips of a chosen length so that a test can work out how far each has come. Failures
 * show as a false return, and some of them also as a logged error, which the tests take and
 * compare.
 */
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Interface.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundPlayers.h"
#include "shell/support/ShellTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Half volume, two sources and priority 100. Two sources are few enough for a third sound to
    // force a choice.
    Audio().CreateChannel("Pair", 0.5F, 2, 100);
  }

  static AudioManager& Audio() { return *AudioManager::Instance(); }
  static AudioSource& Source(const std::string& aChannel, int aIndex) {
    return *Audio().Channels()[aChannel].sources.at(aIndex).source;
  }

  // Each clip has a volume of its own of 0.8, which the channel's 0.5 brings down to 0.4 at the
  // source.
  static bool Play(const std::string& aName, float aSeconds, const SoundOptions& aOptions = {}) {
    const auto lClip = std::make_shared<AudioClip>(aSeconds);
    lClip->SetName(aName);
    return Audio().PlaySound({lClip, 0.8F}, "Pair", aOptions);
  }
};

TEST_F(AudioTest, ANewSoundReplacesTheOverwritableOneThatIsFurthestThrough) {
  Play("long", 10);
  Play("short", 2);
  Game().Seconds(1);
  // After one second "long" is 10% through and "short" 50%, so "short" gives up its source.
  Play("kept", 2, {.allowOverwrite = false});
  EXPECT_THAT(Playing("Pair"), ElementsAre("long", "kept"));
  Game().Seconds(1);
  // Now "kept" is 50% through and "long" only 20%, but "kept" may not be overwritten, so "long"
  // has to go.
  Play("also kept", 2, {.allowOverwrite = false});
  EXPECT_THAT(Playing("Pair"), ElementsAre("also kept", "kept"));

  Audio().MuteChannel("Pair");
  // Both sources are protected now, so the channel grows by a third. The new source must take over
  // the channel's mute, its volume and its priority, here 100 + 5.
  Play("extra", 2, {.priorityOffset = 5});
  EXPECT_THAT(Playing("Pair"), ElementsAre("also kept", "kept", "extra"));
  EXPECT_EQ(CountLogged("Creating a new source for channel: Pair"), 1);
  EXPECT_TRUE(Source("Pair", 2).IsMuted());
  EXPECT_FLOAT_EQ(Source("Pair", 2).Volume(), 0.4F);
  EXPECT_EQ(Source("Pair", 2).priority, 105);
  Audio().UnmuteChannel("Pair");
  EXPECT_FALSE(Source("Pair", 2).IsMuted());
}

TEST_F(AudioTest, RefusesLockedKeysPausedChannelsAndWhatDoesNotExist) {
  Audio().FrameLockKey("pop");
  EXPECT_FALSE(Play("pop", 1, {.soundKey = "pop"}));
  // The lock on a key holds only for the frame in which it was set.
  Game().Frames(1);
  EXPECT_TRUE(Play("pop", 1, {.soundKey = "pop"}));

  Audio().PauseAllAudio();
  // Twice the length of "pop" goes by while it is paused. That it can still be stopped after
  // resuming shows that its time stood still.
  Game().Seconds(2);
  EXPECT_FALSE(Play("other", 1) || Audio().StopSound("Pair", "pop"));
  Audio().ResumeAllAudio();
  EXPECT_TRUE(Audio().StopSound("Pair", "pop"));

  EXPECT_FALSE(Audio().PlayFirstCachedSound("Unheard Of", "UI"));
  // Channel names are case-sensitive, so "ui" is a missing channel and the only one of these three
  // refusals that logs an error.
  EXPECT_FALSE(Audio().PlayFirstCachedSound("Button", "ui"));
  Audio().cachedDatabase = nullptr;
  EXPECT_FALSE(Audio().PlayFirstCachedSound("Button", "UI"));
  EXPECT_THAT(Game().TakeErrors(),
              ElementsAre("Trying to play a sound from a channel that does not exist. That channel is: ui"));
}

TEST_F(AudioTest, EveryOperationOnAMissingChannelNamesItAndFails) {
  // Each entry pairs an operation with the start of its error; the rest of the message is the same
  // for all and is added in the loop.
  const struct {
    std::function<bool()> operation;
    std::string error;
  } kCases[] = {
      {[] { return Audio().StopChannel("Nowhere"); }, "Trying to stop a channel"},
      {[] { return Audio().StopSound("Nowhere", "pop"); }, "Trying to stop a sound on a channel"},
      {[] { return Audio().PauseChannel("Nowhere"); }, "Trying to pause a channel"},
      {[] { return Audio().ResumeChannel("Nowhere"); }, "Trying to resume a channel"},
      {[] { return Audio().MuteChannel("Nowhere"); }, "Trying to mute a channel"},
      {[] { return Audio().UnmuteChannel("Nowhere"); }, "Trying to unmute a channel"},
      {[] { return Audio().IsChannelPlaying("Nowhere"); }, "Trying to listen to a channel"},
      {[] { return Audio().SetChannelVolumne("Nowhere", 0.5F); }, "Trying to set the volume on a channel"},
      {[] { return Audio().GetChannelVolumne("Nowhere") != 0; }, "Trying to get the volume on a channel"},
      {[] { return Audio().SetChannelPriority("Nowhere", 3); }, "Trying to set the priority of a channel"},
  };
  for (const auto& [lOperation, lError] : kCases) {
    EXPECT_FALSE(lOperation()) << lError;
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(lError + " that does not exist. That channel is: Nowhere"));
  }
  // Asking whether a missing channel is muted is a plain no, without an error.
  EXPECT_FALSE(Audio().IsChannelMuted("Nowhere"));
  EXPECT_FALSE(Audio().CreateChannel("Pair", 1, 4, 0)) << "it exists";
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
  // Creating a channel that exists leaves it as it was, with 2 sources and not the 4 asked for.
  EXPECT_EQ(Audio().Channels()["Pair"].sources.size(), 2U);
}

TEST_F(AudioTest, MutingTwiceOrUnmutingWhatIsHeardChangesNothing) {
  // A change to the state the channel already has returns false and logs a message, but that is
  // not an error.
  EXPECT_FALSE(Audio().UnmuteChannel("Pair"));
  EXPECT_EQ(CountLogged("Attempted to unmute but Pair is already unmuted"), 1);
  EXPECT_TRUE(Audio().MuteChannel("Pair"));
  EXPECT_FALSE(Audio().MuteChannel("Pair"));
  EXPECT_EQ(CountLogged("Attempted to mute but Pair is already muted"), 1);
  EXPECT_TRUE(Audio().IsChannelMuted("Pair") && Source("Pair", 1).IsMuted());
  EXPECT_TRUE(Audio().UnmuteChannel("Pair"));
  EXPECT_FALSE(Source("Pair", 0).IsMuted());
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(AudioTest, AChannelsVolumeOutlastsTheRun) {
  // Zero is the telling case: after the restart it must count as a saved volume and not as a
  // missing one.
  Audio().SetChannelVolumne("UI", 0);
  Game().Frames(1);
  Restart();
  PlayUiSound("Button");
  EXPECT_EQ(Source("UI", 0).Volume(), 0);
  EXPECT_GT(Audio().GetChannelVolumne("Music"), 0);
}

TEST_F(AudioTest, ASequenceEndsOnItsLastClipUnlessItLoops) {
  const auto lSounds = Assets::Load<AudioDatabase>("sounds/Match3");
  for (const bool lLoop : {false, true}) {
    // Both rounds share one database, so the sequence has to start from its first clip again.
    lSounds->ResetSequence("Fall");
    std::string lHeard;
    for (int i = 0; i < 5; ++i) lHeard += lSounds->GetClipInSequence("Fall", lLoop).clip->Name().back();
    // The clip names end in their number. After the third clip the sequence either stays on it or,
    // when looping, starts over.
    EXPECT_EQ(lHeard, lLoop ? "12312" : "12333");
  }
}

TEST_F(AudioTest, MusicThatIsPlayingIsNotRestarted) {
  Make(R"(<BackgroundMusic name="Music" musicKey="HomeBgMusic"/>)");
  Game().Seconds(1);
  const auto lMusic = Make(R"(<BackgroundMusic name="Music" musicKey="HomeBgMusic"/>)")->Get<BackgroundMusic>();
  Game().Frames(2);
  // The second object asks for the same music. Had that restarted the clip, only the last two
  // frames would have been played instead of more than 0.9 seconds.
  EXPECT_GT(Source("Music", 0).PlaybackTime(), 0.9F);
  // Playing with an empty key stops the music.
  lMusic->musicKey.clear();
  lMusic->Play();
  EXPECT_THAT(Playing("Music"), IsEmpty());
}

TEST_F(AudioTest, ContentPlaysSoundsThroughActions) {
  // The content holds a closing bracket followed by a quote, which would end a raw string without
  // a delimiter.
  Make(R"xml(<Canvas name="Canvas">
               <AudioManagerUI channel="Pair"/>
               <AudioManagerAnimationEvent/>
               <ui.Button name="Go" onClick="SetVolume(0.5); Play(Reward); PlayAudioAnimationEvent(ui/Poof, Pair, 0.2)"/>
             </Canvas>)xml");
  Game().Settle();
  Game().Tap("Go");
  EXPECT_THAT(Playing("Pair"), ElementsAre("ui/Reward", "ui/Poof"));
  EXPECT_FLOAT_EQ(Source("Pair", 0).Volume(), 0.25F);
  // The action's own volume, 0.2, times the channel's 0.5.
  EXPECT_FLOAT_EQ(Source("Pair", 1).Volume(), 0.1F);
}

TEST_F(AudioTest, TheContentCheckRefusesUnknownKeys) {
  // Validation looks up sound keys only through this hook, so the test has to install it before
  // parsing.
  RunState<Interface::SoundCheck>().require = &AudioDatabase::RequireKey;
  for (const std::string lXml : {R"(<BackgroundMusic name="A" musicKey="KEY"/>)", R"(<Button name="A" sound="KEY"/>)",
                                 R"(<ui.Popup><PopupMenuController soundKeyClose="KEY"/></ui.Popup>)",
                                 R"x(<Button name="A" onClick="Play(KEY)"><AudioManagerUI/></Button>)x"}) {
    // KEY stands in for the sound in each place where content can name one. "Swap" is in the
    // database and "Swop" is not, so the same template must pass once and fail once.
    EXPECT_NO_THROW(Template::Parse(ReplaceAll(lXml, "KEY", "Swap"))->Validate()) << lXml;
    EXPECT_THROW(Template::Parse(ReplaceAll(lXml, "KEY", "Swop"))->Validate(), Error) << lXml;
  }
}

}  // namespace
}  // namespace zyla
