// Turns the scene into a draw list. It keeps its memory from one picture to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/HeldPlacements.h"
#include "engine/render/ListPicture.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace zyla {

class Compositor {
 public:
  Compositor() = default;
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Once sprites have been loaded since it last looked, it first composes once only to gather the pictures that are
  // new on the screen, and decodes them side by side.
  const DrawList& ComposeScreen();
  const DrawList& ComposeTarget(Camera& aCamera);
  const DrawList& List() const { return whole; }

  // Whether lists are trimmed of what can't be seen and their draws gathered. Only to compare pictures without it.
  bool isTrimmed = true;

 private:
  struct PlacedMask {
    const SpriteMask* mask;
    const Object* group;  // null for one that serves the whole view
    Matrix matrix;
  };

  // Neighbouring renderers that are masked alike share one layer.
  struct MaskRun {
    MaskInteraction interaction = MaskInteraction::None;
    const Object* group = nullptr;

    bool operator==(const MaskRun&) const = default;
  };

  const DrawList& ComposeScreenOnce();
  void DrawView(const Camera* aCamera);
  void DrawView(const Camera* aCamera, const Matrix& aView);
  void DrawOverlay(const Camera& aCamera);
  void DrawSorted(const DrawItem& aItem, Color aTint);
  void DrawSortingGroup(const SortingGroup& aGroup, const Placed& aPlace, Color aTint);
  void DrawRenderer(Renderer& aRenderer, const Placed& aPlace, Color aTint);
  void DrawGraphic(const Placed& aPlace, Color aTint);
  void DrawInterface(const Placed& aPlace, Color aTint);
  void DrawChildren(const Placed& aPlace, Color aTint);
  void DrawMasked(const Mask& aMask, const Placed& aPlace, Color aTint);
  bool KeepsPicture(const Mask& aMask, const Placed& aPlace) const;
  void DrawKept(const Object& aContent, const Placed& aPlace, Color aTint, const Rect& aOuterClip);
  void EndComposition();
  // Draws what lies within aBounds where it was last drawn, while it has moved too little to be seen.
  Painter PainterFor(const Placed& aPlace, const std::optional<Rect>& aBounds, Color aTint, bool aAdditive = false);

  template <class DrawShape>
  void CloseMaskedLayer(bool aInverse, DrawShape aDrawShape);
  void GatherSpriteMasks(const Camera* aCamera);
  MaskRun MaskRunFor(const Renderer& aRenderer, const Placed& aPlace) const;
  void SetMaskRun(MaskRun aRun);

  DrawList whole;
  DrawList* list = &whole;  // or a list picture's, while its content is drawn
  HeldPlacements held;
  // Of each viewport that keeps a picture, by its object.
  std::unordered_map<int, ListPicture> pictures;
  bool isInPicture = false;
  bool isGathering = false;  // pictures only, which are not drawn yet
  uint64_t compositions = 0;
  std::optional<uint64_t> loadsSeen;  // the sprites loaded when pictures were last gathered
  DrawOrder order;
  Matrix view;
  Matrix worldView;  // the same, but inside a list picture: where world space falls on it
  std::vector<Camera*> cameras;
  std::vector<PlacedMask> spriteMasks;
  MaskRun maskRun;
};

}  // namespace zyla
