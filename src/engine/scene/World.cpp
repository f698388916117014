/*
 * Holds the object trees and runs their components' hooks phase by phase. Admit places trees,
 * marks them as in the world and runs creation hooks; components that wait in the starting list
 * are then started and moved to the ticking lists, which RunTickHooks goes through. Objects in the
 * marked list stay until DestroyMarked runs their last hooks and frees them. The lists hold Refs,
 * because a hook may end the life of something that is still listed.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/RunState.h"

namespace zyla {
namespace {

std::vector<Ref<Component>> AllComponents() { return Scenes::FindAllOfType<Component>(Search::IncludeInactive); }

// An object's own components come before those of its children. Creation and destroy hooks run in
// this order.
void CollectEvenIfMarked(const Object& aObject, std::vector<Ref<Component>>& aComponents) {
  for (const auto& lComponent : aObject.ComponentList()) aComponents.emplace_back(lComponent.get());
  for (const auto& lChild : aObject.ChildList()) CollectEvenIfMarked(*lChild, aComponents);
}

// A root with two childless children counts as 1 + (1 + 1) = 3.
int CountTrees(const std::vector<std::unique_ptr<Object>>& aTrees) {
  int lCount = 0;
  for (const auto& lTree : aTrees) lCount += 1 + CountTrees(lTree->ChildList());
  return lCount;
}

}  // namespace

World& World::Current() { return RunState<World>(); }

void World::Admit(std::vector<std::unique_ptr<Object>> aTrees, Object* aParent, const std::string& aScene) {
  std::vector<Ref<Component>> lComponents;
  for (auto& lTree : aTrees) {
    Object& lRoot = aParent ? aParent->Attach(std::move(lTree)) : *roots.emplace_back(std::move(lTree));
    lRoot.sceneName = aScene;
    // Needs the tree to be attached already, since the root's active state depends on its
    // parent's.
    MarkInWorld(lRoot);
    CollectEvenIfMarked(lRoot, lComponents);
  }
  // Hooks wait until all the trees are in place, so one in the first tree can find objects of the
  // last.
  Create(lComponents);
}

Ref<Object> World::Admit(std::unique_ptr<Object> aTree, Object* aParent) {
  // Taken before the move below empties aTree; the object itself stays at the same address.
  Ref<Object> lRoot = aTree.get();
  std::vector<std::unique_ptr<Object>> lTrees;
  lTrees.push_back(std::move(aTree));
  Admit(std::move(lTrees), aParent, activeScene.name);
  return lRoot;
}

void World::MarkInWorld(Object& aObject) {
  aObject.inWorld = true;
  // Parents are settled before children, which read the result. An object that is switched on
  // under an inactive parent comes out inactive.
  aObject.active = aObject.activeSelf && (!aObject.parent || aObject.parent->active);
  for (const auto& lChild : aObject.children) MarkInWorld(*lChild);
}

void World::Create(const std::vector<Ref<Component>>& aComponents) {
  // Managers are created in a first pass, so the other components can rely on them in their own
  // creation hooks.
  for (const bool lManagers : {true, false}) {
    for (const Ref<Component>& lComponent : aComponents) {
      if (lComponent->IsManager() == lManagers) lComponent->RunHook(&Component::OnCreate);
    }
  }
  // All are marked as created before the first one is refreshed, so no component goes live while
  // another of the same batch is still uncreated.
  for (const Ref<Component>& lComponent : aComponents) lComponent->created = true;
  for (const Ref<Component>& lComponent : aComponents) lComponent->RefreshLive();
}

void World::RunStartHooks() {
  // A start hook may enable more components, which then start in this same pass.
  for (size_t i = 0; i < starting.size(); ++i) {
    // Copied, and reached by index, because a start hook can make the list grow and move its
    // entries.
    const Ref<Component> lComponent = starting[i];
    // One that is gone or not live leaves the queue here; one that was queued twice starts once.
    if (!lComponent || !lComponent->live || lComponent->started) continue;
    lComponent->started = true;
    // Joins all three phases. RunTickHooks later drops it from those whose ticks flag is off.
    for (auto& lList : ticking) lList.push_back(lComponent);
    lComponent->RunHook(&Component::Start);
  }
  starting.clear();
}

void World::RunTickHooks(Tick aTick) {
  // In the order of the Tick values, which serve as indexes here and in the ticking lists.
  static constexpr std::array kHooks{&Component::Update, &Component::LateUpdate, &Component::OnEndOfFrame};
  const auto lPhase = static_cast<size_t>(aTick);
  std::vector<Ref<Component>>& lList = ticking[lPhase];
  bool lAnyLeft = false;
  // The list must not grow during this loop, so start hooks can't be run from inside a tick hook.
  for (const Ref<Component>& lListed : lList) {
    Component* lComponent = lListed.Get();
    if (lComponent && lComponent->live) lComponent->RunHook(kHooks[lPhase]);
    // Looked at after the hook has run. A component that is merely not live keeps its place and
    // ticks again once it is live.
    lAnyLeft |= !lComponent || !lComponent->ticks[lPhase];
  }
  if (lAnyLeft) std::erase_if(lList, [&](const Ref<Component>& a) { return !a || !a->ticks[lPhase]; });
}

void World::RunPauseHooks(bool aPaused) {
  for (const Ref<Component>& lComponent : AllComponents()) {
    if (lComponent->IsActive()) Callback<bool>(lComponent, &Component::OnPause)(aPaused);
  }
}

void World::RunQuitHooks() {
  for (const Ref<Component>& lComponent : AllComponents()) {
    if (lComponent->IsActive()) lComponent->RunHook(&Component::OnQuit);
  }
}

// All hooks run before anything is freed, so that objects which go together can still use one another in them.
void World::DestroyMarked() {
  while (!marked.empty()) {
    // Taking the batch out leaves the list empty, so objects that these hooks mark form the next
    // round.
    const std::vector<Ref<Object>> lBatch = std::exchange(marked, {});
    std::vector<Ref<Component>> lComponents;
    for (const Ref<Object>& lObject : lBatch) {
      if (lObject) Retire(*lObject);
    }
    for (const Ref<Object>& lObject : lBatch) {
      if (lObject) CollectEvenIfMarked(*lObject, lComponents);
    }
    for (const Ref<Component>& lComponent : lComponents) {
      // Clearing the flag gives one destroy hook per component, even when an object and its parent
      // are both in the batch, and none to a component that was never created.
      if (std::exchange(lComponent->created, false)) lComponent->RunHook(&Component::OnDestroy);
    }
    for (const Ref<Object>& lObject : lBatch) {
      // An object inside another marked one may already have gone with it.
      if (lObject) Free(*lObject);
    }
  }
}

void World::Retire(Object& aObject) {
  aObject.inWorld = false;
  aObject.RefreshActive();
}

// Handles die first, so that no destructor can call into a half-destroyed neighbour.
void World::Free(Object& aObject) {
  std::vector<Ref<Component>> lComponents;
  CollectEvenIfMarked(aObject, lComponents);
  for (const Ref<Component>& lComponent : lComponents) lComponent->EndLife();
  aObject.Detach();
}

void World::DestroyAll() {
  // A destroy hook may add a new root, hence the loop. It ends only if the hooks stop doing so.
  while (!roots.empty()) {
    for (const auto& lRoot : roots) lRoot->Destroy();
    DestroyMarked();
  }
}

int World::ObjectCount() const { return CountTrees(roots); }

}  // namespace zyla
