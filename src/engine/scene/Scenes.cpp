/*
 * Queues scene changes and carries them out later, and finds objects in the loaded tree. Load and
 * Unload only add a Request and hand back its SceneChange; ApplySceneChanges then works through
 * the queue in order and finishes each change as done or failed. The list of loaded scenes and the
 * active one live in World, while the queue and the events are kept per run. The searches walk the
 * world's roots, whichever scene those belong to.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/data/XmlFields.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/ObjectPaths.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace zyla {
namespace {

constexpr std::string_view kFolder = "scenes";

struct Request {
  std::string name;
  std::optional<SceneMode> mode;  // none to unload
  std::shared_ptr<Pack> pack;     // held, so that the bundle may be unloaded meanwhile
  SceneChange change;
};

struct SceneState {
  std::vector<Request> requests;
  Event<const std::string&, const std::string&> onActiveSceneChanged;
  Event<const std::string&> onSceneLoaded;
};

SceneChange Enqueue(Request aRequest) {
  return RunState<SceneState>().requests.emplace_back(std::move(aRequest)).change;
}

template <class Test>
void UnloadScenes(Test aTest) {
  World& lWorld = World::Current();
  // A destruction hook may leave new objects behind in the scene that is going.
  for (bool lAny = true; lAny; lWorld.DestroyMarked()) {
    lAny = false;
    for (const auto& lRoot : lWorld.roots) {
      // An empty scene name marks a root kept by KeepAcrossScenes, which stays even when the test
      // accepts every scene.
      if (lRoot->SceneName().empty() || !aTest(lRoot->SceneName())) continue;
      lRoot->Destroy();
      lAny = true;
    }
  }
  // Comes after the objects are gone, so their destruction hooks still find the scene listed as
  // loaded.
  std::erase_if(lWorld.scenes, [&](const World::LoadedScene& aScene) { return aTest(aScene.name); });
}

void CarryOutUnload(const std::string& aName) {
  UnloadScenes([&](const std::string& aLoaded) { return aLoaded == aName; });
  const auto& lScenes = World::Current().scenes;
  // activeScene is a copy and still names the scene that went. The first one left takes over; with
  // none left, the old name stays.
  if (Scenes::ActiveName() == aName && !lScenes.empty()) Scenes::SetActive(lScenes.front().name);
}

void CarryOutLoad(const Request& aRequest) {
  // Load looked for the pack but did not check the result. Throwing here turns a missing scene
  // into a logged, failed change instead of an error in the caller of Load.
  if (!aRequest.pack) Assets::ThrowMissing(kFolder, aRequest.name);
  const bool lSingle = aRequest.mode == SceneMode::Single;
  // Built before the old scenes go, so that a broken one costs nothing.
  BuiltScene lScene = BuiltScene::From(aRequest.pack, aRequest.name);
  if (lSingle) {
    UnloadScenes([](const std::string&) { return true; });
    // Has to follow the unloading: until then the old scenes' objects may still use their assets.
    Assets::ReleaseUnused();
    // The pictures that went were large, and the next scene's are decoded only as it draws.
    Device::ReturnFreeMemory();
  }
  World& lWorld = World::Current();
  // Copied now, because a single load overwrites activeScene before the event needs the old name.
  const std::string lPrevious = lWorld.activeScene.name;
  lWorld.scenes.push_back({aRequest.name, lScene.index});
  // Set before Admit, so that code run as the objects enter the world already sees the new scene
  // as active. An additive load leaves the active scene alone.
  if (lSingle) lWorld.activeScene = lWorld.scenes.back();
  lWorld.Admit(std::move(lScene.roots), nullptr, aRequest.name);
  // Raised even when a scene replaces itself, unlike in SetActive, which stays silent if the name
  // is the same.
  if (lSingle) Scenes::OnActiveSceneChanged().Raise(lPrevious, aRequest.name);
  Scenes::OnSceneLoaded().Raise(aRequest.name);
}

template <class Test>
void CollectObjects(const std::vector<std::unique_ptr<Object>>& aSiblings, Search aSearch, const Test& aTest,
                    std::vector<Ref<Object>>& aFound) {
  for (const auto& lObject : aSiblings) {
    // Skips the whole subtree. With ActiveOnly that loses nothing, as no object below an inactive
    // one is active.
    if (!lObject->IsFoundBy(aSearch)) continue;
    if (aTest(*lObject)) aFound.emplace_back(lObject.get());
    CollectObjects(lObject->ChildList(), aSearch, aTest, aFound);
  }
}

template <class Test>
std::vector<Ref<Object>> FindObjects(Search aSearch, const Test& aTest) {
  std::vector<Ref<Object>> lFound;
  CollectObjects(Scenes::RootList(), aSearch, aTest, lFound);
  return lFound;
}

}  // namespace

Wait SceneChange::operator co_await() const {
  // The condition holds its own copy, since the SceneChange awaited may be a temporary.
  return Until([lChange = *this] { return lChange.IsDone(); });
}

BuiltScene BuiltScene::From(const std::shared_ptr<Pack>& aPack, const std::string& aName) {
  const XmlElement& lRoot = aPack->Xml(kFolder, aName);
  if (lRoot.name != "Scene") throw ContentError(lRoot, "a scene's root must be <Scene>");
  std::vector<Blueprint> lBlueprints;
  // Every child is read into a blueprint before any object is built, so an error in the content
  // leaves no half-built tree.
  for (const XmlElement& lChild : lRoot.children) lBlueprints.push_back(Blueprint::From(lChild, aPack));
  // A missing or unreadable index becomes -1.
  return {ParseInt(lRoot.AttributeOr("index")).value_or(-1), BuildObjects(lBlueprints, aPack)};
}

void ApplySceneChanges() {
  // The queue is emptied before the work starts. A request made by a hook on the way lands in the
  // new queue and waits for the next call, and the loop's own list doesn't change.
  for (const Request& lRequest : std::exchange(RunState<SceneState>().requests, {})) {
    try {
      lRequest.mode ? CarryOutLoad(lRequest) : CarryOutUnload(lRequest.name);
      lRequest.change.Finish(SceneChange::Status::Done);
    } catch (...) {
      LogCurrentError("Scene \"" + lRequest.name + "\"");
      // A failure is finished too, so whoever waits for it is not left hanging, and the requests
      // after it still run.
      lRequest.change.Finish(SceneChange::Status::Failed);
    }
  }
}

namespace Scenes {

SceneChange Load(std::string aName, SceneMode aMode) {
  // Must come before the name is moved into the request.
  std::shared_ptr<Pack> lPack = Assets::Locate(kFolder, aName);
  return Enqueue({std::move(aName), aMode, std::move(lPack), {}});
}

SceneChange Unload(std::string aName) { return Enqueue({std::move(aName), std::nullopt, nullptr, {}}); }

const std::string& ActiveName() { return World::Current().activeScene.name; }

int ActiveIndex() { return World::Current().activeScene.index; }

void SetActive(const std::string& aName) {
  World& lWorld = World::Current();
  const auto lScene = std::ranges::find(lWorld.scenes, aName, &World::LoadedScene::name);
  if (lScene == lWorld.scenes.end()) throw Error("The scene \"" + aName + "\" is not loaded");
  // The exchange stores the new scene and returns the old one, so listeners to the event already
  // see the new one as active.
  const std::string lPrevious = std::exchange(lWorld.activeScene, *lScene).name;
  if (lPrevious != aName) OnActiveSceneChanged().Raise(lPrevious, aName);
}

bool IsLoaded(std::string_view aName) {
  return std::ranges::count(World::Current().scenes, aName, &World::LoadedScene::name) > 0;
}

// A scene loaded additively twice is listed twice, as CarryOutLoad doesn't look for duplicates;
// one Unload removes both.
std::vector<std::string> LoadedNames() {
  std::vector<std::string> lNames;
  for (const World::LoadedScene& lScene : World::Current().scenes) lNames.push_back(lScene.name);
  return lNames;
}

Event<const std::string&, const std::string&>& OnActiveSceneChanged() {
  return RunState<SceneState>().onActiveSceneChanged;
}

Event<const std::string&>& OnSceneLoaded() { return RunState<SceneState>().onSceneLoaded; }

const std::vector<std::unique_ptr<Object>>& RootList() { return World::Current().roots; }

Ref<Object> Find(std::string_view aNameOrPath, Search aSearch) {
  const auto lIfFound = [&](const Ref<Object>& a) { return a && a->IsFoundBy(aSearch) ? a : nullptr; };
  if (aNameOrPath.starts_with('/')) return lIfFound(FollowPath(RootList(), aNameOrPath.substr(1)));
  const size_t lSlash = aNameOrPath.find('/');
  // Tries each object of the first name until the rest of the path fits. If only the second of two
  // "Panel" roots has a "Title", "Panel/Title" finds it, while "/Panel/Title" looks in the first
  // and gives up.
  for (const Ref<Object>& lStart : FindAll(aNameOrPath.substr(0, lSlash), aSearch)) {
    if (lSlash == std::string_view::npos) return lStart;
    if (Ref<Object> lEnd = lIfFound(lStart->Child(aNameOrPath.substr(lSlash + 1)))) return lEnd;
  }
  return {};
}

// Matches come in tree order, a parent before its children.
std::vector<Ref<Object>> FindAll(std::string_view aName, Search aSearch) {
  return FindObjects(aSearch, [&](const Object& aObject) { return aObject.Name() == aName; });
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view aTag, Search aSearch) {
  return FindObjects(aSearch, [&](const Object& aObject) { return aObject.Tag() == aTag; });
}

}  // namespace Scenes
}  // namespace zyla
