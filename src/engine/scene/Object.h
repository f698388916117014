// A node of the scene tree: a name, a placement and components. Its parent, or else the world, owns it; everyone else
// holds a Ref. Destroy only marks it: it goes at the end of the frame, and until then its Refs hold and its code runs,
// but searches and child lists omit it.
//
// Every object is an anchored rectangle. In the world sizes are zero, and the position is simply an offset from the
// parent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zyla {

template <class T>
const TypeInfo& TypeOf();

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { Local, World };

struct Placement {
  Vec2 position;  // of the pivot, from the anchor point
  Vec2 size;      // added to the span between the anchors
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 anchorMin{0.5F, 0.5F};  // fractions of the parent's rectangle, from its top left
  Vec2 anchorMax{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};  // a fraction of its own rectangle

  // For a parent whose rectangle, in the parent's own space, is aParent.
  Rect RectIn(const Rect& aParent) const {
    const Vec2 lSize = aParent.size * (anchorMax - anchorMin) + size;
    return {-(lSize * pivot), lSize};
  }
  Vec2 AnchorPointIn(const Rect& aParent) const {
    return aParent.min + aParent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
  }
  Matrix MatrixIn(const Rect& aParent) const {
    return Matrix::From(AnchorPointIn(aParent) + position, rotation, scale);
  }
};

class Object final : public Owner {
 public:
  // An empty object; without a parent, a root of the active scene. To copy a template see engine/scene/Template.h.
  static Ref<Object> Create(std::string aName, const Ref<Object>& aParent = {});

  explicit Object(std::string aName);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& Name() const { return name; }
  void SetName(std::string aName) { name = std::move(aName); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string aTag) { tag = std::move(aTag); }
  // Unique within the run.
  int Id() const { return id; }
  // "/Root/Child", with "[n]" on a name that siblings share.
  std::string Path() const override;

  // Active itself, with every ancestor active.
  bool IsActive() const { return active; }
  bool IsActiveSelf() const { return activeSelf; }
  void SetActive(bool aActive);

  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const;

  // Makes it a root that belongs to no scene, so that it outlives them.
  void KeepAcrossScenes();
  const std::string& SceneName() const;

  // The tree. Later siblings draw over earlier ones.
  Ref<Object> Parent() const { return parent; }
  void SetParent(const Ref<Object>& aParent, Keep aKeep = Keep::Local);
  bool IsWithin(const Object& aAncestor) const;
  std::vector<Ref<Object>> Children() const;
  int ChildCount() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int aIndex);
  void MoveToFront();

  // Both include inactive objects. Child takes a name or "Child/Grandchild"; Descendant finds the nearest of a name.
  Ref<Object> Child(std::string_view aPath) const;
  Ref<Object> Descendant(std::string_view aName) const;

  // Components. T may be an interface. The searches through children and parents start at this object.
  template <class T>
  Ref<T> Get() const {
    for (const auto& lComponent : components) {
      if (auto* lFound = dynamic_cast<T*>(lComponent.get())) return {lFound, lComponent->Life()};
    }
    return {};
  }

  template <class T>
  Ref<T> GetInParent() const {
    Ref<T> lFound = Get<T>();
    return lFound || !parent ? lFound : parent->GetInParent<T>();
  }

  template <class T>
  Ref<T> GetInChildren(Search aSearch = Search::ActiveOnly) const {
    Ref<T> lFound = Get<T>();
    for (size_t i = 0; !lFound && i < children.size(); ++i) {
      if (children[i]->IsFoundBy(aSearch)) lFound = children[i]->GetInChildren<T>(aSearch);
    }
    return lFound;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search aSearch = Search::ActiveOnly) const {
    std::vector<Ref<T>> lFound;
    Collect(lFound, aSearch);
    return lFound;
  }

  // Runs the new component's creation and enable hooks. Needs engine/data/Type.h.
  template <class T>
  Ref<T> Add() {
    return Ref(&Add(std::make_unique<T>(), TypeOf<T>())).template As<T>();
  }

  // Placement.
  Vec2 Position() const { return placement.position; }
  void SetPosition(Vec2 aPosition) { placement.position = aPosition; }
  Vec2 Scale() const { return placement.scale; }
  void SetScale(Vec2 aScale) { placement.scale = aScale; }
  void SetScale(float aScale) { placement.scale = {aScale, aScale}; }
  float Rotation() const { return placement.rotation; }
  void SetRotation(float aDegrees) { placement.rotation = aDegrees; }
  // The rectangle's real size, whatever the anchors.
  Vec2 Size() const { return LocalRect().size; }
  void SetSize(Vec2 aSize) { placement.size += aSize - Size(); }
  Placement& GetPlacement() { return placement; }
  const Placement& GetPlacement() const { return placement; }

  // The rectangle in its own space, where the pivot is the origin.
  Rect LocalRect() const { return placement.RectIn(ParentRect()); }
  // Under a screen canvas, world space is the screen's pixels.
  Matrix LocalToWorld() const;
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 aPosition);
  Vec2 WorldScale() const;
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  Vec2 ToWorld(Vec2 aLocalPoint) const { return LocalToWorld().Apply(aLocalPoint); }
  Vec2 ToLocal(Vec2 aWorldPoint) const { return LocalToWorld().Inverse().Apply(aWorldPoint); }

  // For engine loops that run no game code: the lists themselves, with what is marked for destruction.
  const std::vector<std::unique_ptr<Object>>& ChildList() const { return children; }
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }
  bool IsFoundBy(Search aSearch) const { return !doomed && (active || aSearch == Search::IncludeInactive); }

  // The first component with T's role, enabled or not.
  template <class T>
  T* WithRole() const {
    return (roles & static_cast<uint32_t>(T::kRole)) != 0 ? static_cast<T*>(FindRole(T::kRole)) : nullptr;
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& aFound, Search aSearch) const {
    for (const auto& lComponent : components) {
      if (auto* lFound = dynamic_cast<T*>(lComponent.get())) aFound.emplace_back(lFound, lComponent->Life());
    }
    for (const auto& lChild : children) {
      if (lChild->IsFoundBy(aSearch)) lChild->Collect(aFound, aSearch);
    }
  }

  // For building a tree from content: neither runs a hook.
  Component& Attach(std::unique_ptr<Component> aComponent, const TypeInfo& aType);
  Object& Attach(std::unique_ptr<Object> aChild);

 private:
  friend class World;
  friend class Component;

  Component& Add(std::unique_ptr<Component> aComponent, const TypeInfo& aType);
  Component* FindRole(Role aRole) const;
  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& aAffected);

  Placement placement;
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  uint32_t roles = 0;
  bool activeSelf = true;
  bool active = false;
  bool inWorld = false;
  bool doomed = false;
  int id;
  std::string name;
  std::string tag;
  std::string sceneName;  // of a root
};

}  // namespace zyla
