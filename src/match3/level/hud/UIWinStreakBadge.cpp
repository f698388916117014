/*
 * Shows the win streak's icon with a scaling effect and hides it again with another. Show and Hide
 * both go through PlayThen, which keeps one pending action per badge: hiding it during the
 * scale-in drops the callback given to Show.
 */
#include "match3/level/hud/UIWinStreakBadge.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"

namespace zyla {

void UIWinStreakBadge::Describe(Type<UIWinStreakBadge> aType) {
  aType.Field("streakBonusIconSprites", &UIWinStreakBadge::streakBonusIconSprites)
      .Field("streakBonusIconImage", &UIWinStreakBadge::streakBonusIconImage)
      .Field("vfx", &UIWinStreakBadge::vfx);
}

void UIWinStreakBadge::Show(const Callback<>& aOnShown) {
  const int lSteps = static_cast<int>(streakBonusIconSprites.size());
  // A streak of 0 uses the first sprite, and with five sprites a streak of 7 uses the fifth. The
  // list must hold at least one.
  const int lStep = std::clamp(PersistentGameData::Instance()->winStreak, 1, lSteps);
  streakBonusIconImage->SetSprite(streakBonusIconSprites[lStep - 1]);
  SetActive(true);
  PlayUiSound("Reward");
  PlayThen("ScaleIn", aOnShown);
}

void UIWinStreakBadge::Hide() {
  if (IsActive()) PlayThen("ScaleOut", {this, [this] { SetActive(false); }});
}

Vec2 UIWinStreakBadge::SpawnPosition() const { return GetObject().WorldPosition(); }

void UIWinStreakBadge::PlayThen(const std::string& aEffect, const Callback<>& aAction) {
  vfx->OnEffectComplete.Remove(this);
  vfx->OnEffectComplete.Add(this, [this, aEffect, aAction](const std::string& aFinished) {
    // The event reports each finished effect by name, so others are ignored.
    if (aFinished != aEffect) return;
    vfx->OnEffectComplete.Remove(this);
    aAction();
  });
  vfx->Play(aEffect);
}

}  // namespace zyla
