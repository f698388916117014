// Owns the root objects and drives their components through the frame. Game code goes through Object and Scenes
// instead.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace zyla {

class World {
 public:
  enum class Tick { Update, LateUpdate, EndOfFrame };

  struct LoadedScene {
    std::string name;
    int index = -1;
  };

  static World& Current();

  // Puts freshly built trees into the world, under aParent or as roots of aScene, and runs their creation and enable
  // hooks.
  void Admit(std::vector<std::unique_ptr<Object>> aTrees, Object* aParent, const std::string& aScene);
  Ref<Object> Admit(std::unique_ptr<Object> aTree, Object* aParent);

  void RunStartHooks();
  void RunTickHooks(Tick aTick);
  void RunPauseHooks(bool aPaused);
  void RunQuitHooks();
  void DestroyMarked();
  void DestroyAll();

  int ObjectCount() const;

  std::vector<std::unique_ptr<Object>> roots;
  std::vector<LoadedScene> scenes;
  LoadedScene activeScene;

 private:
  friend class Object;
  friend class Component;

  static void Create(const std::vector<Ref<Component>>& aComponents);
  static void MarkInWorld(Object& aObject);
  static void Retire(Object& aObject);
  static void Free(Object& aObject);

  std::vector<Ref<Component>> starting;
  std::array<std::vector<Ref<Component>>, 3> ticking;
  std::vector<Ref<Object>> marked;
  int lastObjectId = 0;
};

}  // namespace zyla
