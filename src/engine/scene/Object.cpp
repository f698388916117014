/*
 * Keeps the tree of objects and the state that depends on a place in it. Ownership sits in lists
 * of unique pointers, so a move takes the object out with Detach, changes parent, and puts it into
 * the list that Siblings then returns. World matrices, sizes and scene names are worked out on
 * demand by walking up the parents. The active flag is stored instead, so SetActive and SetParent
 * end in RefreshActive, which updates the subtree and then its components.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/scene/ObjectPaths.h"
#include "engine/scene/World.h"

namespace zyla {
namespace {

auto PlaceOf(const Object& aObject, std::vector<std::unique_ptr<Object>>& aSiblings) {
  return std::ranges::find(aSiblings, &aObject, &std::unique_ptr<Object>::get);
}

// Skew, which no placement can express, is lost.
void Decompose(const Matrix& aMatrix, float& aRotation, Vec2& aScale) {
  // A negative determinant means mirrored, which is put on x. Axes (-2, 0) and (0, 3) give -6 < 0,
  // so the scale is (-2, 3) and the rotation is the angle of (2, 0), zero.
  const bool lMirrored = aMatrix.xAxis.x * aMatrix.yAxis.y < aMatrix.xAxis.y * aMatrix.yAxis.x;
  aScale = {aMatrix.xAxis.Length() * (lMirrored ? -1.0F : 1.0F), aMatrix.yAxis.Length()};
  aRotation = (lMirrored ? -aMatrix.xAxis : aMatrix.xAxis).Angle();
}

}  // namespace

Ref<Object> Object::Create(std::string aName, const Ref<Object>& aParent) {
  return World::Current().Admit(std::make_unique<Object>(std::move(aName)), aParent.Get());
}

Object::Object(std::string aName) : id(++World::Current().lastObjectId), name(std::move(aName)) {}

Object::~Object() { EndLife(); }

std::string Object::Path() const {
  int lNamesakes = 0;
  int lRank = 0;
  for (const auto& lSibling : Siblings()) {
    // The rank is the number of unmarked namesakes before this one. Among A, B, A the last has
    // rank 1 and the path "/A[1]"; Pick counts the same way.
    if (lSibling.get() == this) lRank = lNamesakes;
    if (lSibling->name == name && !lSibling->doomed) ++lNamesakes;
  }
  const std::string lPath = (parent ? parent->Path() : "") + "/" + name;
  return lNamesakes > 1 ? lPath + "[" + std::to_string(lRank) + "]" : lPath;
}

void Object::SetActive(bool aActive) {
  activeSelf = aActive;
  RefreshActive();
}

// The flags of the whole subtree change before any hook runs, so that every hook sees the new state.
void Object::RefreshActive() {
  // Collected first, since a hook may change the lists that SpreadActive walks.
  std::vector<Ref<Component>> lAffected;
  SpreadActive(lAffected);
  for (const Ref<Component>& lComponent : lAffected) {
    if (!lComponent->IsActive()) lComponent->StopAllRoutines();
    lComponent->RefreshLive();
  }
}

void Object::SpreadActive(std::vector<Ref<Component>>& aAffected) {
  const bool lActive = inWorld && activeSelf && (!parent || parent->active);
  // A child's flag depends on its parent's, so no change here means none below, and the walk
  // stops.
  if (lActive == active) return;
  active = lActive;
  for (const auto& lComponent : components) aAffected.emplace_back(lComponent.get());
  for (const auto& lChild : children) lChild->SpreadActive(aAffected);
}

void Object::Destroy() {
  // The exchange lets an object into marked only once. Its children are not marked; IsDestroyed
  // finds out by asking upward.
  if (!std::exchange(doomed, true)) World::Current().marked.emplace_back(this);
}

void Object::DestroyChildren() {
  for (const auto& lChild : children) lChild->Destroy();
}

bool Object::IsDestroyed() const { return doomed || (parent && parent->IsDestroyed()); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr, Keep::World);
  // Cleared last, because SetParent fills sceneName from the old root. UnloadScenes passes over
  // roots whose name is empty.
  sceneName.clear();
}

const std::string& Object::SceneName() const { return parent ? parent->SceneName() : sceneName; }

void Object::SetParent(const Ref<Object>& aParent, Keep aKeep) {
  if (aParent == parent) return;
  if (aParent && aParent->IsWithin(*this)) throw Error(Path() + " can't become a child of itself");
  // Matrix, size and scene name depend on the old parent, so they are read before it changes.
  const Matrix lWorld = LocalToWorld();
  const Vec2 lSize = Size();
  sceneName = SceneName();
  std::unique_ptr<Object> lSelf = Detach();
  parent = aParent.Get();
  Siblings().push_back(std::move(lSelf));
  if (aKeep == Keep::World) {
    Decompose(parent ? parent->LocalToWorld().Inverse() * lWorld : lWorld, placement.rotation, placement.scale);
    // Makes up for the new parent's span: with anchors 0 to 1, size -20 and a parent 200 wide, the
    // object would be 180 wide; to keep 80, size becomes -120.
    SetSize(lSize);
    SetWorldPosition(lWorld.origin);
  }
  RefreshActive();
}

bool Object::IsWithin(const Object& aAncestor) const {
  return this == &aAncestor || (parent && parent->IsWithin(aAncestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> lChildren;
  for (const auto& lChild : children) {
    if (!lChild->doomed) lChildren.emplace_back(lChild.get());
  }
  return lChildren;
}

int Object::ChildCount() const {
  return static_cast<int>(std::ranges::count_if(children, [](const auto& aChild) { return !aChild->doomed; }));
}

int Object::SiblingIndex() const {
  return static_cast<int>(
      std::count_if(Siblings().begin(), PlaceOf(*this, Siblings()), [](const auto& a) { return !a->doomed; }));
}

void Object::SetSiblingIndex(int aIndex) {
  // Taken out first, so the index counts the others: moving A to 2 in A, B, C passes B and C and
  // gives B, C, A. Too large an index ends at the back, zero or less at the front.
  std::unique_ptr<Object> lSelf = Detach();
  auto lPlace = Siblings().begin();
  for (int lPassed = 0; lPlace != Siblings().end() && lPassed < aIndex; ++lPlace) {
    if (!(*lPlace)->doomed) ++lPassed;
  }
  Siblings().insert(lPlace, std::move(lSelf));
}

void Object::MoveToFront() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Ref<Object> Object::Child(std::string_view aPath) const { return FollowPath(children, aPath); }

Ref<Object> Object::Descendant(std::string_view aName) const {
  return FindBelow(*this, aName, [](Object&) { return true; });
}

Matrix Object::LocalToWorld() const {
  const Matrix lLocal = placement.MatrixIn(ParentRect());
  return parent ? parent->LocalToWorld() * lLocal : lLocal;
}

void Object::SetWorldPosition(Vec2 aPosition) {
  // Undoes MatrixIn, whose origin is anchor point plus position: a target at (30, 10) in the
  // parent's space with the anchor point at (20, 0) gives (10, 10).
  placement.position = (parent ? parent->ToLocal(aPosition) : aPosition) - placement.AnchorPointIn(ParentRect());
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * placement.scale : placement.scale; }

Component& Object::Attach(std::unique_ptr<Component> aComponent, const TypeInfo& aType) {
  aComponent->object = this;
  aComponent->type = &aType;
  roles |= static_cast<uint32_t>(aComponent->role);
  return *components.emplace_back(std::move(aComponent));
}

Object& Object::Attach(std::unique_ptr<Object> aChild) {
  aChild->parent = this;
  return *children.emplace_back(std::move(aChild));
}

Component& Object::Add(std::unique_ptr<Component> aComponent, const TypeInfo& aType) {
  Component& lComponent = Attach(std::move(aComponent), aType);
  World::Create({&lComponent});
  return lComponent;
}

Component* Object::FindRole(Role aRole) const {
  for (const auto& lComponent : components) {
    if (lComponent->role == aRole) return lComponent.get();
  }
  return nullptr;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return parent ? parent->children : World::Current().roots;
}

// The result is the sole owner: the caller must put it into a list, or this object is destroyed
// with it. parent is left as it was.
std::unique_ptr<Object> Object::Detach() {
  const auto lPlace = PlaceOf(*this, Siblings());
  if (lPlace == Siblings().end()) throw Error(name + " is not in the world");
  std::unique_ptr<Object> lSelf = std::move(*lPlace);
  Siblings().erase(lPlace);
  return lSelf;
}

}  // namespace zyla
