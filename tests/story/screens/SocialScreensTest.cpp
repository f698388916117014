/*
 * Follows pictures from the camera to where they are shown: photo goals, poses, the social feed,
 * street photos and the player's portrait. Some tests play a goal to get there, others open the
 * popup directly or put posts into the save before the home screen loads. The street and portrait
 * tests also check that borrowed rigs, props and cameras are given back, so they note the state
 * beforehand and compare it afterwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "story/portrait/AvatarPortraitCapture.h"
#include "story/portrait/UIAvatarPortrait.h"
#include "story/screens/ScreensTest.h"
#include "story/social/UISocialMediaPost.h"
#include "story/social/UIStreetGoalsPhotoPopup.h"

namespace zyla {
namespace {

using SocialScreensTest = ScreensTest;

TEST(PostAgeTest, RoundsToTheLargestUnit) {
  // The unit is chosen before rounding, so 23.7 hours give "24h" and not a day. Halves go to the
  // even number: 90 seconds are 1.5 minutes and give "2m", while 60 hours are 2.5 days and give
  // "2d". An age below zero counts as "Now".
  const std::pair<TimeSpan, const char*> kCases[] = {
      {TimeSpan::FromMinutes(-5), "Now"}, {TimeSpan::FromSeconds(59), "Now"}, {TimeSpan::FromSeconds(90), "2m"},
      {TimeSpan::FromHours(23.7), "24h"}, {TimeSpan::FromHours(60), "2d"},    {TimeSpan::FromDays(800), "2y"},
  };
  for (const auto& [lAge, lLabel] : kCases) EXPECT_EQ(FormatPostAge(lAge), lLabel);
}

TEST_F(SocialScreensTest, APhotoGoalPostsItsPictureToTheFeed) {
  RestBefore("1.5.1");
  PlayFirstGoalUntil("Deco Confirm Button");
  Press("Deco Confirm Button");
  TalkUntil("Shutter Button");
  Press("Next Face");
  Press("Next Pose");
  // The first round throws its picture away and the second posts it, so two shots must leave one
  // post.
  for (const char* lAnswer : {"Retry Button", "Post Button"}) {
    Press("Shutter Button");
    Game().Seconds(0.6F);
    // The shutter is out of reach until the picture has been answered.
    EXPECT_FALSE(Game().CanTap("Shutter Button"));
    Press(lAnswer);
  }
  ASSERT_EQ(State().StoryData().SocialMediaPosts().size(), 1);
  EXPECT_EQ(State().StoryData().SocialMediaPosts()[0].LoadPhotoTexture()->Size(), (Vec2Int{256, 256}));
  TalkUntil("Close Button");
  EXPECT_EQ(TextOf("Post Age"), "Now");
  Press("Close Button");
  EXPECT_NE(StoryController::Instance()->CurrentStateName(), "SocialMediaMenu");
}

TEST_F(SocialScreensTest, EachCharacterInViewGetsAPinAndKeepsTheirOwnPlaceInThePoses) {
  RestBefore("1.1.1");
  auto& lPopup = The<UISocialMediaPhotoPopup>("Photo Popup");
  lPopup.OpenWithCharacterPins();
  Game().Settle();
  const std::vector<Ref<Object>> lPins = Scenes::Find("Pins")->Children();
  ASSERT_EQ(lPins.size(), 2);
  const auto lPoseOf = [](ZylaCharacter::ID aCharacter) {
    const auto lRig = StoryController::Mannequins()->GetActiveMannequinForCharacterID(aCharacter).As<Component>();
    // The pose is read from the rig's animation, not from the popup.
    return lRig->GetObject().GetInChildren<Animator>()->StateName();
  };
  Press("Next Pose");
  Press(lPins[1]->Path());
  Press("Next Pose");
  const std::string lSecondPose = lPoseOf(ZylaCharacter::ID::Mirelle);
  // Each has gone one step from the start, so the poses match. With one place shared by both, the
  // second character would already be a step ahead.
  EXPECT_EQ(lPoseOf(ZylaCharacter::ID::Player), lSecondPose);

  Press(lPins[0]->Path());
  Press("Next Pose");
  // Now the player is two steps along, and the other character must not have moved with them.
  EXPECT_NE(lPoseOf(ZylaCharacter::ID::Player), lSecondPose);
  EXPECT_EQ(lPoseOf(ZylaCharacter::ID::Mirelle), lSecondPose);
  lPopup.CloseImmediate();
}

TEST_F(SocialScreensTest, TheFeedPutsTheNewestFirstAndSurvivesLostPosts) {
  const std::string lPng = Texture(Vec2Int{4, 4}).ToPng();
  State().StoryData().AddSocialMediaPost({"Coffee Run", "Coffee Run", lPng});
  // Skipping time between the posts gives each its own age, so the order in the feed is settled.
  Game().Skip(120);
  // Fashion show posts are kept apart from the story's, and the feed has to merge the two by time.
  State().FashionShowData().AddSocialMediaPost({0, {{Currencies::FOLLOWERS, 40}}, lPng});
  Game().Skip(120);
  State().StoryData().AddSocialMediaPost({"gone", "gone", "not a picture"});
  RestBefore("1.1.1");
  Press("Social Button");

  std::vector<std::string> lHeaders;
  for (const auto& lHeader : Scenes::FindAll("Post Header")) lHeaders.push_back(TextOf(lHeader->Path()));
  EXPECT_THAT(lHeaders, testing::ElementsAre("???", "Fresh off the catwalk!", "Coffee Run"));
  EXPECT_EQ(Game().TakeErrors().size(), 1);
  Game().Back();
  AwaitState("Idle");
}

TEST_F(SocialScreensTest, AStreetPhotoSetsUpItsSceneAndClearsItAway) {
  RestBefore();
  auto& lPopup = The<UIStreetGoalsPhotoPopup>("Street Photo Popup");
  lPopup.Initialize(story->streetGoals[0]);
  lPopup.Open();
  Game().Settle();
  EXPECT_EQ(Scenes::Find("Street Player")->WorldPosition(), Scenes::Find("Player Anchor")->WorldPosition());
  EXPECT_EQ(Scenes::Find("Prop(Clone)")->Parent()->Name(), "Grip");
  // The view's lower corner has to meet that of the backdrop's bounds, which are what the photo
  // should frame.
  EXPECT_EQ(The<Camera>("Street Camera").WorldRect().min, Scenes::Find("Photo Bounds")->WorldRect().min);
  EXPECT_TRUE(Game().CanTap("Next Pose"));

  lPopup.Close();
  Game().Settle();
  // Inactive objects are searched too, so a prop that was only hidden would fail this.
  EXPECT_FALSE(Scenes::Find("Prop(Clone)", Search::IncludeInactive));
  EXPECT_FALSE(Scenes::Find("Photo Bounds", Search::IncludeInactive));
}

// The rig is borrowed and the cameras stacked on the portrait's are off only until that camera next draws.
TEST_F(SocialScreensTest, ThePortraitIsTakenAtTheCamerasNextDrawingAndPutsEverythingBack) {
  RestBefore("1.1.1");
  Object& lRig = StoryController::Mannequins()
                     ->ForceGetMannequinForCharacterID(ZylaCharacter::ID::Player)
                     .As<Component>()
                     ->GetObject();
  // Path, position and scale are noted first, because the rig hangs elsewhere while it is
  // borrowed.
  const std::string lPath = lRig.Path();
  const Vec2 lPosition = lRig.WorldPosition();
  const Vec2 lScale = lRig.Scale();
  Camera& lCamera = The<Camera>("Portrait Camera");
  const Ref<Camera> lOverlay = Make(R"(<Camera name="Overlay" offscreen="true"/>)")->Get<Camera>();
  // The stack holds the portrait's own camera too. Switching off the others must leave that one
  // on, or nothing would be drawn.
  lCamera.stack = {lOverlay, &lCamera};
  int lCompleted = 0;
  AvatarPortraitCapture::OnPhotoComplete().Add(Me(), [&] { ++lCompleted; });

  The<UIAvatarPortrait>("Avatar Portrait").UpdateTexture();
  EXPECT_NE(lRig.Path(), lPath);
  EXPECT_FALSE(lOverlay->IsEnabled());
  EXPECT_TRUE(lCamera.IsEnabled());
  // Asking only sets the scene. The picture is taken when the camera draws, one frame later.
  EXPECT_EQ(lCompleted, 0);

  Game().Frames(1);
  EXPECT_EQ(lCompleted, 1);
  const Bitmap lPortrait = UIAvatarPortrait::DisplayTexture()->Read();
  // The figure covers the middle, and near the corner the picture is see-through, so no backdrop
  // got into it.
  EXPECT_EQ(lPortrait.At(128, 128).a, 1);
  EXPECT_EQ(lPortrait.At(2, 2).a, 0);
  EXPECT_EQ(lRig.Path(), lPath);
  EXPECT_EQ(lRig.WorldPosition(), lPosition);
  EXPECT_EQ(lRig.Scale(), lScale);
  EXPECT_TRUE(lOverlay->IsEnabled());
  EXPECT_FALSE(lCamera.IsEnabled());
  // The camera lets go of its target and is off again, so it doesn't keep drawing.
  EXPECT_FALSE(lCamera.target);
}

// A request made while the camera has yet to draw the first waits for it, and the rig still comes home.
TEST_F(SocialScreensTest, TwoPortraitsAskedForInOneFrameAreTakenOneAfterTheOther) {
  RestBefore("1.1.1");
  Object& lRig = StoryController::Mannequins()
                     ->ForceGetMannequinForCharacterID(ZylaCharacter::ID::Player)
                     .As<Component>()
                     ->GetObject();
  const Vec2 lPosition = lRig.WorldPosition();
  int lCompleted = 0;
  AvatarPortraitCapture::OnPhotoComplete().Add(Me(), [&] { ++lCompleted; });
  The<UIAvatarPortrait>("Avatar Portrait").UpdateTexture();
  // No frame runs between the two requests, so the second comes while the rig is still away from
  // its place.
  The<UIAvatarPortrait>("Avatar Portrait").UpdateTexture();
  Game().Frames(3);
  // Each request gets its own picture. The second isn't dropped or merged into the first.
  EXPECT_EQ(lCompleted, 2);
  // The second must not take the borrowed place for the rig's home.
  EXPECT_EQ(lRig.WorldPosition(), lPosition);
}

}  // namespace
}  // namespace zyla
