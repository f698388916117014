/*
 * Walks the tree of modules and keeps the rule for their names. The two walks visit in the same
 * order: the member hands out plain references, the free function the shared pointers that a
 * caller can store. A name is joined to its id in one method and cut off again in another, which
 * works only while the delimiter occurs exactly once.
 */
#include "story/data/StoryModule.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zyla {

void StoryEditorAssetBaseSO::Describe(Type<StoryEditorAssetBaseSO> aType) {
  aType.Field("id", &StoryEditorAssetBaseSO::id).Field("displayName", &StoryEditorAssetBaseSO::displayName);
}

void StoryEditorAssetBaseSO::RecurseSubmodules(const std::function<void(const IStoryModule&)>& aPerModuleAction) const {
  aPerModuleAction(*this);
  for (const StoryModule& lChild : Children()) {
    // The check belongs here because a member cannot be called on a null child; the free function
    // does it on entry.
    if (lChild) lChild->RecurseSubmodules(aPerModuleAction);
  }
}

void RecurseSubmodules(const StoryModule& aModule, const ModuleAction& aPerModuleAction) {
  if (!aModule) return;
  aPerModuleAction(aModule);
  for (const StoryModule& lChild : aModule->Children()) RecurseSubmodules(lChild, aPerModuleAction);
}

std::string StoryEditorAssetBaseSO::GetNameWithoutId() const {
  const std::string& lName = Name();
  const size_t lDelimiter = lName.find(NAME_DELIMITER);
  // Exactly one delimiter is accepted: "Intro_c1" gives "Intro", while "Intro" and "A_B_c1" both
  // throw.
  if (lDelimiter == std::string::npos || lName.find(NAME_DELIMITER, lDelimiter + 1) != std::string::npos) {
    throw Error(fmt::format("The asset \"{}\" is not named as a name, '{}' and its id", lName, NAME_DELIMITER));
  }
  return lName.substr(0, lDelimiter);
}

void StoryEditorAssetBaseSO::SetNameWithAppendedId(const std::string& aName) {
  std::string lName = aName;
  if (lName.find(NAME_DELIMITER) != std::string::npos) {
    Log::Error("Name cannot contain the character '{}'. Replaced with '{}'", NAME_DELIMITER,
               NAME_DELIMITER_REPLACEMENT);
    std::ranges::replace(lName, NAME_DELIMITER, NAME_DELIMITER_REPLACEMENT);
  }
  // "Night_Out" with the id "c1" ends up as "Night-Out_c1". Only the name was cleaned; a delimiter
  // in the id is left for Validate to reject.
  SetName(lName + NAME_DELIMITER + id);
}

void StoryEditorAssetBaseSO::Validate() const {
  // Or neither the module's name nor the keys of its texts could be read apart again.
  if (id.find(NAME_DELIMITER) != std::string::npos) {
    throw Error(fmt::format("the id \"{}\" holds a '{}'", id, NAME_DELIMITER));
  }
}

std::string StoryEventDataBaseSO::ToString() const { return fmt::format("DisplayName: {}, Id: {}", displayName, id); }

}  // namespace zyla
