#pragma once

#include "engine/scene/Component.h"

namespace zyla {

// Shows its icon while the free-currency ad can be watched.
class AdAvailable : public Component {
 public:
  static void Describe(Type<AdAvailable> aType);

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Object> icon;
};

// Hides its object, for good, from a player who is still in the first levels.
class UIAdDisclaimer : public Component {
  void Update() override;
};

}  // namespace zyla
