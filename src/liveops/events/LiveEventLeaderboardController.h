// The event's standings around the player, shown after a win, beside a bar that climbs to the next tier of rewards.
// It fills one of the level's menus, which does the opening and closing.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "match3/level/LevelHooks.h"
#include "state/backend/PlayFabModels.h"

namespace zyla {

class Image;
class ScrollView;
class Sprite;
class Template;
class Text;

class LeaderboardEntry : public Component {
 public:
  static void Describe(Type<LeaderboardEntry> aType);

  void Initialize(int aPosition, const std::string& aName, int aScore) const;
  // The row's background, and the colour of its name.
  void SetSprite(Asset<Sprite> aSprite, Color aColor) const;

 private:
  Ref<Text> positionText;
  Ref<Text> nameText;
  Ref<Text> scoreText;
  Ref<Image> image;
};

class LiveEventLeaderboardController : public Component, public ILevelLeaderboard {
 public:
  static constexpr size_t PODIUM_POSITIONS = 3;

  static void Describe(Type<LiveEventLeaderboardController> aType);

  // Where aValue lies between aLower and aUpper, as a fraction, and the value at a fraction between them.
  static float GetPercentageFromValueInBounds(float aValue, float aLower, float aUpper);
  static float GetValueFromPercentageInBounds(float aPercentage, float aLower, float aUpper);

  bool IsEventActive() const override;
  // Asks for the standings, unless it is waiting for them already.
  void Initialize() override;

 private:
  void LateUpdate() override;

  void GetLeaderboardAroundPlayer(const std::string& aLeaderboardId);
  void GetLeaderboardAroundPlayerSuccess(const Leaderboard& aResult);
  // The list stays empty, and the next opening asks again.
  void GetLeaderboardAroundPlayerError(const PlayFabError& aError);
  void ClearLeaderboard() const;
  void SetInProgress(bool aInProgress);
  void AddRow(const PlayerLeaderboardEntry& aEntry, bool aIsOnPodium);
  void SetRewardTargetAndFill() const;

  Asset<Template> entryPrefab;
  Ref<Object> leaderboardContent;
  Ref<ScrollView> scrollRect;
  Ref<Object> spinner;
  Asset<Sprite> podiumSprite;
  Color podiumColor;
  Asset<Sprite> playerSprite;
  Color playerColor;
  Ref<Image> rewardProgressFill;
  Ref<Text> targetRewardText;
  Ref<Text> currentRewardText;
  Ref<Object> currentRewardTextTransform;  // holds that text, and travels with the fill
  float currentRewardTextPosYMin = 275;
  float currentRewardTextPosYMax = -205.75F;

  Ref<Object> currentPlayerEntry;  // until it has been scrolled to
  int currentPlayerScore = 0;
  bool inProgress = false;
};

}  // namespace zyla
