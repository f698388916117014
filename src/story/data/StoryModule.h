// Every node of the story's tree is a module: a chapter, a goal, a cutscene, one event of a goal. The player's progress
// is nothing but the set of completed module ids. Modules never change once they are loaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"

namespace zyla {

template <class T>
class Type;
class StoryEditorAssetBaseSO;

using StoryModule = Asset<StoryEditorAssetBaseSO>;
using CompletedIds = OrderedSet<std::string>;
using ModuleAction = std::function<void(const StoryModule&)>;

class StoryEditorAssetBaseSO : public DataAsset {
 public:
  static void Describe(Type<StoryEditorAssetBaseSO> aType);

  // Part of the keys of the module's texts.
  virtual const char* ClassName() const = 0;
  virtual std::vector<StoryModule> Children() const { return {}; }

  bool IsIn(const CompletedIds& aCompletedModules) const { return aCompletedModules.Contains(id); }

  std::string id;
  std::string displayName;  // for logs and analytics; players read StoryLocalizationManager's texts
};

class StoryEventDataBaseSO : public StoryEditorAssetBaseSO {};

// Null unless the module is an M.
template <class M>
Asset<M> ModuleAs(const StoryModule& aModule) {
  return std::dynamic_pointer_cast<M>(aModule);
}

// The module itself and then, depth first, everything below it.
void RecurseSubmodules(const StoryModule& aModule, const ModuleAction& aPerModuleAction);

// The one way in which a module is started or finished. Both ignore null.
class IStoryModuleHandler {
 public:
  virtual ~IStoryModuleHandler() = default;
  virtual void HandleStoryModuleStart(StoryModule aStoryModule) = 0;
  virtual void HandleStoryModuleComplete(StoryModule aStoryModule) = 0;
};

}  // namespace zyla
