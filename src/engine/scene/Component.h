// A piece of behaviour on an Object, which owns it. The engine calls the hooks; an error thrown from one is logged with
// the object's path and the frame goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Routine.h"

namespace zyla {

class Object;
struct TypeInfo;
template <class T>
class Type;

// Lets the engine's hot loops find a kind of component on an object without a dynamic cast. See Object::WithRole.
enum class Role : uint32_t {
  None = 0,
  Canvas = 1 << 0,
  Graphic = 1 << 1,
  Renderer = 1 << 2,
  SortingGroup = 1 << 3,
  Group = 1 << 4,
  Mask = 1 << 5,
  Layout = 1 << 6,
  LayoutItem = 1 << 7,
};

class Component : public Owner {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // A subclass hides this to list its fields and actions; see engine/data/Type.h.
  template <class Builder>
  static void Describe(Builder) {}

  Object& GetObject() const { return *object; }
  const std::string& Name() const;
  std::string Path() const override;
  const TypeInfo* GetType() const { return type; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool aEnabled);
  // Enabled, on an active object.
  bool IsLive() const { return live; }

  // Shorthands for the object's own.
  bool IsActive() const;
  void SetActive(bool aActive) const;

  // On an inactive object this warns and starts nothing. Disabling the component does not stop its routines.
  RoutineHandle StartRoutine(Routine aRoutine);
  // A routine that waits for some game time and then calls back.
  RoutineHandle After(float aSeconds, Callback<> aAction);
  void StopAllRoutines();

  // The content check calls this on every authored component, with its fields read and no hook run. Throw an Error to
  // refuse the content; a FieldError to point at one of its fields, or a ForeignFieldError at another component's.
  virtual void Validate() const {}

 protected:
  explicit Component(Role aRole) : role(aRole) {}

  // Once, with all authored fields read, on an inactive object too. In a scene every OnCreate runs before any OnEnable.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // While Refs to everything that is destroyed with it still hold.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*aPaused*/) {}
  virtual void OnQuit() {}
  // Managers are created before the other components of their scene.
  virtual bool IsManager() const { return false; }

 private:
  friend class Object;
  friend class World;

  // Each frame while live. These bodies only take the component off the list, so an override never calls them.
  virtual void Update() { ticks[0] = false; }
  virtual void LateUpdate() { ticks[1] = false; }
  virtual void OnEndOfFrame() { ticks[2] = false; }

  void RunHook(void (Component::*aHook)());
  void RefreshLive();

  Object* object = nullptr;
  const TypeInfo* type = nullptr;
  Role role = Role::None;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool hostsRoutines = false;
  bool ticks[3] = {true, true, true};
};

// A mistake that a component's validation finds in a field of another component, such as a key that a menu's
// translation file lacks, written on one of the menu's texts: it is reported where that field was written.
class ForeignFieldError : public FieldError {
 public:
  ForeignFieldError(const Component& aOwner, std::string aField, const std::string& aWhat)
      : FieldError(std::move(aField), aWhat), owner(&aOwner) {}

  const Component* owner;
};

}  // namespace zyla
