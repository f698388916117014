/*
 * Holds the event that ends a tutorial chain in the run's state, and fills or clears a preview
 * according to the saved game.
 */
#include "match3/level/LevelHooks.h"

#include "engine/base/RunState.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABZidovevuvidData.h"

namespace zyla {
namespace {

constexpr float kLeastSecondsLeft = 2;

struct TutorialEvents {
  Event<> onChainComplete;
};

}  // namespace

Event<>& ILevelTutorial::OnTutorialChainComplete() { return RunState<TutorialEvents>().onChainComplete; }

void RefreshCollectiblePreview(const Ref<ICollectiblePreview>& aPreview, const Asset<SpriteLookupSO>& aIcons) {
  if (!aPreview) return;
  const auto lGame = PersistentGameData::Instance();
  // A missing game and an inactive event both give null, so this branch can use lGame without
  // another test.
  if (const ABZidovevuvidData* lEvent = lGame ? lGame->CheckZidovevuvidEventIsActive(kLeastSecondsLeft) : nullptr) {
    aPreview->Initialize(lEvent->EndDateUtc(), lGame->GetNextZidovevuvidItemId(), aIcons);
  } else {
    aPreview->Uninitialize();
  }
}

}  // namespace zyla
