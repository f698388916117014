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

// Progress, the texts' keys and the room's objects all go by this id.
class IUniqueId {
 public:
  virtual ~IUniqueId() = default;
  virtual const std::string& Id() const = 0;
};

class IStoryModule : public IUniqueId {
 public:
  virtual const std::string& DisplayName() const = 0;
  // The module itself and then, depth first in authored order, everything below it.
  virtual void RecurseSubmodules(const std::function<void(const IStoryModule&)>& aPerModuleAction) const = 0;
};

class StoryEditorAssetBaseSO : public DataAsset, public IStoryModule {
 public:
  // A module's asset name is its name, the delimiter and its id, so neither may hold the delimiter.
  static constexpr char NAME_DELIMITER = '_';
  static constexpr char NAME_DELIMITER_REPLACEMENT = '-';

  static void Describe(Type<StoryEditorAssetBaseSO> aType);

  // Part of the keys of the module's texts.
  virtual const char* ClassName() const = 0;
  virtual std::vector<StoryModule> Children() const { return {}; }

  const std::string& Id() const override { return id; }
  const std::string& DisplayName() const override { return displayName; }
  void RecurseSubmodules(const std::function<void(const IStoryModule&)>& aPerModuleAction) const override;
  // The name of a module that has none of its own.
  std::string DefaultName() const { return std::string("New") + ClassName(); }

  // The name part of the asset's name. Throws unless the asset's name is a name, the delimiter and the id.
  std::string GetNameWithoutId() const;
  // A delimiter in aName is replaced, with an error line.
  void SetNameWithAppendedId(const std::string& aName);

  bool IsIn(const CompletedIds& aCompletedModules) const { return aCompletedModules.Contains(id); }
  void Validate() const override;

  std::string id;
  std::string displayName;  // for logs and analytics; players read StoryLocalizationManager's texts
};

class StoryEventDataBaseSO : public StoryEditorAssetBaseSO {
 public:
  // "DisplayName: <name>, Id: <id>", for log lines.
  std::string ToString() const;
};

// Null unless the module is an M.
template <class M>
Asset<M> ModuleAs(const StoryModule& aModule) {
  return std::dynamic_pointer_cast<M>(aModule);
}

// The same walk, for those who keep what they are handed. Nothing for null.
void RecurseSubmodules(const StoryModule& aModule, const ModuleAction& aPerModuleAction);

// The one way in which a module is started or finished. Both ignore null.
class IStoryModuleHandler {
 public:
  virtual ~IStoryModuleHandler() = default;
  virtual void HandleStoryModuleStart(StoryModule aStoryModule) = 0;
  virtual void HandleStoryModuleComplete(StoryModule aStoryModule) = 0;
};

}  // namespace zyla
