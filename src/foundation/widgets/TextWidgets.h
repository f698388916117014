// Small components that keep a text in step with something else.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Text;

// Makes its text, a glow or a shadow say, follow the words of another. The font size is copied when the words change.
class FXMirrorTargetText : public Component {
 public:
  static void Describe(Type<FXMirrorTargetText> aType);

 private:
  void LateUpdate() override;

  Ref<Text> thisText;
  Ref<Text> targetTextToMirror;
  std::string mirroredText;
};

// Keeps a text's font size at a share of this object's width.
class FontSizeFitter : public Component {
 public:
  static void Describe(Type<FontSizeFitter> aType);

 private:
  void LateUpdate() override;

  Ref<Text> textComponent;
  float fontHeightPercent = 0.1F;
  Vec2 fittedSize;
};

}  // namespace zyla
