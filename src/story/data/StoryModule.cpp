#include "story/data/StoryModule.h"

#include "engine/Engine.h"

namespace zyla {

void StoryEditorAssetBaseSO::Describe(Type<StoryEditorAssetBaseSO> aType) {
  aType.Field("id", &StoryEditorAssetBaseSO::id).Field("displayName", &StoryEditorAssetBaseSO::displayName);
}

void RecurseSubmodules(const StoryModule& aModule, const ModuleAction& aPerModuleAction) {
  if (!aModule) return;
  aPerModuleAction(aModule);
  for (const StoryModule& lChild : aModule->Children()) RecurseSubmodules(lChild, aPerModuleAction);
}

}  // namespace zyla
