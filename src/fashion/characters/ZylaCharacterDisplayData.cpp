/*
 * Builds a character's copy inside its container on first use, then shows or hides it by giving
 * the container another parent. The copy outlives being hidden, so a later SetDisplay reuses it.
 */
#include "fashion/characters/ZylaCharacterDisplayData.h"

#include "engine/Engine.h"
#include "fashion/rig/MannequinController.h"

namespace zyla {

void ZylaCharacterDisplayData::Describe(Type<ZylaCharacterDisplayData> aType) {
  aType.Field("characterId", &ZylaCharacterDisplayData::characterId)
      .Field("container", &ZylaCharacterDisplayData::container)
      .Field("template", &ZylaCharacterDisplayData::characterTemplate);
}

void ZylaCharacterDisplayData::Initialize() {
  // Without this check, each call of SetDisplay would put another copy in the container.
  if (IsInitialized()) return;
  templateInstance = characterTemplate->Instantiate(container);
  mannequin = templateInstance->GetInChildren<IMannequin>(Search::IncludeInactive);
}

void ZylaCharacterDisplayData::SetDisplay(const Ref<Object>& aDisplayContainer) {
  Initialize();
  container->SetParent(aDisplayContainer);
  container->SetPosition({});
  // The cast gives null for a character that is not a MannequinController, so fixed art skips this
  // step.
  if (const Ref<MannequinController> lRig = mannequin.As<MannequinController>()) lRig->MannequinInit();
}

void ZylaCharacterDisplayData::RemoveDisplay(const Ref<Object>& aInactiveContainer) const {
  container->SetParent(aInactiveContainer);
}

}  // namespace zyla
