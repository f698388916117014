// Loading scenes and searching the loaded ones. Loads and unloads are carried out at the start of the next frame, in
// the order asked. A scene that can't be loaded logs why and leaves the loaded ones as they are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace zyla {

enum class SceneMode { Single, Additive };

// A load or an unload under way. A routine can await it.
class SceneChange {
 public:
  enum class Status { Pending, Done, Failed };

  bool IsDone() const { return *status != Status::Pending; }
  bool HasFailed() const { return *status == Status::Failed; }
  void Finish(Status aStatus) const { *status = aStatus; }
  Wait operator co_await() const;

 private:
  std::shared_ptr<Status> status = std::make_shared<Status>(Status::Pending);
};

namespace Scenes {

// The scene comes from the base content or from a loaded bundle. A single load makes it the active scene.
SceneChange Load(std::string aName, SceneMode aMode = SceneMode::Single);
SceneChange Unload(std::string aName);

const std::string& ActiveName();
// The index that the scene's file gives, or -1.
int ActiveIndex();
void SetActive(const std::string& aName);
bool IsLoaded(std::string_view aName);
std::vector<std::string> LoadedNames();

// Raised after the new scene's creation and enable hooks and before its start hooks, in this order.
Event<const std::string& /*from*/, const std::string& /*to*/>& OnActiveSceneChanged();
Event<const std::string&>& OnSceneLoaded();

// The roots of all scenes and of none, as Object::ChildList gives children.
const std::vector<std::unique_ptr<Object>>& RootList();

// By name, by "Parent/Child" anywhere, or by "/Root/Child" as Object::Path writes it. The first in tree order.
Ref<Object> Find(std::string_view aNameOrPath, Search aSearch = Search::ActiveOnly);
std::vector<Ref<Object>> FindAll(std::string_view aName, Search aSearch = Search::ActiveOnly);
std::vector<Ref<Object>> FindAllWithTag(std::string_view aTag, Search aSearch = Search::ActiveOnly);

template <class T>
Ref<T> FindOfType(Search aSearch = Search::ActiveOnly) {
  for (const auto& lRoot : RootList()) {
    if (!lRoot->IsFoundBy(aSearch)) continue;
    if (Ref<T> lFound = lRoot->GetInChildren<T>(aSearch)) return lFound;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAllOfType(Search aSearch = Search::ActiveOnly) {
  std::vector<Ref<T>> lFound;
  for (const auto& lRoot : RootList()) {
    if (lRoot->IsFoundBy(aSearch)) lRoot->Collect(lFound, aSearch);
  }
  return lFound;
}

}  // namespace Scenes
}  // namespace zyla
