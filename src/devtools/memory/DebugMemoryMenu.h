// The overlay's graph of the kept memory samples: a column of three bars for each, against lines at round sizes.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "foundation/memory/MemoryReporter.h"

namespace zyla {

class Graphic;
class ScrollView;
class Template;
class Text;

class DebugMemorySampleElement : public Component {
 public:
  static void Describe(Type<DebugMemorySampleElement> aType);

  void Initialize(const MemorySample& aSample, double aHeightPerByte);
  const MemorySample& Sample() const { return sample; }

  Event<DebugMemorySampleElement&> OnSelected;

 private:
  void Select() { OnSelected.Raise(*this); }

  MemorySample sample;
  Ref<Object> reservedBarTransform, allocatedBarTransform, unusedBarTransform;
};

// One line across the graph at a round size.
class DebugMemorySampleReferenceLine : public Component {
 public:
  static void Describe(Type<DebugMemorySampleReferenceLine> aType);

  // aHeight is a fraction of the graph.
  void Place(float aHeight, float aThickness, Color aColor);

 private:
  Ref<Graphic> lineRenderer;
};

class DebugMemoryMenu : public Component {
 public:
  static void Describe(Type<DebugMemoryMenu> aType);

 private:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Clear(); }
  void OnEndOfFrame() override;
  void Refresh();
  void Clear();
  void CreateReferenceLines();
  // Heights are fractions of the graph.
  void AddLine(float aHeight, Color aColor);
  void AddColumn(const MemorySample& aSample);
  void ShowDetails(DebugMemorySampleElement& aColumn);

  float sampleWidth = 250;
  float sampleMaxNormalizedHeight = 0.8F;  // where the most that was ever reserved reaches
  float lineHeight = 4;
  float incrementSizeInMegabytes = 50;  // rounded to tens
  Color incrementLineColor = Color::Hex(0x808080);
  Color maxLineColor = Color::Hex(0x00FFFF);
  Color zeroLineColor = Color::Hex(0x000000);
  Asset<Template> columnTemplate, lineTemplate;
  Ref<Object> linesContainer, detailsContainer;
  Ref<ScrollView> scroller;
  Ref<Text> textLifetimeMaxMB, textSampleDetails;
  bool isScrollerLayoutDirty = false;
};

}  // namespace zyla
