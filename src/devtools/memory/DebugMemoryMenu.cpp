/*
 * Draws memory samples as columns of bars in a scroller, over horizontal reference lines. Refresh
 * rebuilds the whole graph from MemoryReporter, and disabling the menu destroys the columns and
 * lines again. Bars and lines share one scale, in which the lifetime maximum reaches
 * sampleMaxNormalizedHeight, so a bar can be read against the lines. Selecting a column raises its
 * event, and the menu then shows the details of that sample.
 */
#include "devtools/memory/DebugMemoryMenu.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollView.h"

namespace zyla {

void DebugMemorySampleElement::Describe(Type<DebugMemorySampleElement> aType) {
  aType.Field("reservedBarTransform", &DebugMemorySampleElement::reservedBarTransform)
      .Field("allocatedBarTransform", &DebugMemorySampleElement::allocatedBarTransform)
      .Field("unusedBarTransform", &DebugMemorySampleElement::unusedBarTransform)
      .Action("Select", &DebugMemorySampleElement::Select);
}

void DebugMemorySampleElement::Initialize(const MemorySample& aSample, double aHeightPerByte) {
  sample = aSample;
  // Vertical anchors count down from 1 at the zero line. With a maximum of 400 MB drawn at 0.8, a
  // bar of 200 MB is 0.4 high and its anchor is 0.6. The product is taken in double and narrowed
  // last, as a float cannot hold large byte counts exactly.
  const auto lRaise = [&](Object& aBar, int64_t aBytes) {
    aBar.GetPlacement().anchorMin.y = 1 - static_cast<float>(static_cast<double>(aBytes) * aHeightPerByte);
  };
  lRaise(*reservedBarTransform, sample.reservedBytes);
  lRaise(*allocatedBarTransform, sample.allocatedBytes);
  lRaise(*unusedBarTransform, sample.unusedBytes);
}

void DebugMemorySampleReferenceLine::Describe(Type<DebugMemorySampleReferenceLine> aType) {
  aType.Field("lineRenderer", &DebugMemorySampleReferenceLine::lineRenderer);
}

void DebugMemorySampleReferenceLine::Place(float aHeight, float aThickness, Color aColor) {
  lineRenderer->color = aColor;
  Placement& lPlacement = GetObject().GetPlacement();
  lPlacement.anchorMin = {0, 1 - aHeight};
  // Both anchors share one y, so the line's thickness comes from the size alone, while its width
  // follows the container.
  lPlacement.anchorMax = {1, 1 - aHeight};
  lPlacement.size = {0, aThickness};
}

void DebugMemoryMenu::Describe(Type<DebugMemoryMenu> aType) {
  aType.Field("sampleWidth", &DebugMemoryMenu::sampleWidth)
      .Field("sampleMaxNormalizedHeight", &DebugMemoryMenu::sampleMaxNormalizedHeight)
      .Field("lineHeight", &DebugMemoryMenu::lineHeight)
      .Field("incrementSizeInMegabytes", &DebugMemoryMenu::incrementSizeInMegabytes)
      .Field("incrementLineColor", &DebugMemoryMenu::incrementLineColor)
      .Field("maxLineColor", &DebugMemoryMenu::maxLineColor)
      .Field("zeroLineColor", &DebugMemoryMenu::zeroLineColor)
      .Field("columnTemplate", &DebugMemoryMenu::columnTemplate)
      .Field("lineTemplate", &DebugMemoryMenu::lineTemplate)
      .Field("linesContainer", &DebugMemoryMenu::linesContainer)
      .Field("detailsContainer", &DebugMemoryMenu::detailsContainer)
      .Field("scroller", &DebugMemoryMenu::scroller)
      .Field("textLifetimeMaxMB", &DebugMemoryMenu::textLifetimeMaxMB)
      .Field("textSampleDetails", &DebugMemoryMenu::textSampleDetails)
      .Action("Refresh", &DebugMemoryMenu::Refresh);
}

void DebugMemoryMenu::Refresh() {
  Clear();
  CreateReferenceLines();
  MemoryReporter::IterateSamples([this](const MemorySample& aSample) { AddColumn(aSample); });
  textLifetimeMaxMB->SetText(
      MemorySample::FormatMegabytes("Lifetime Max Reserved: {0:0.##} MB", MemoryReporter::MaxLifetimeReservedSize()));
  // Scrolling waits for OnEndOfFrame, because the columns have only just been created and the
  // content is not laid out yet.
  isScrollerLayoutDirty = true;
}

void DebugMemoryMenu::Clear() {
  linesContainer->DestroyChildren();
  scroller->Content()->DestroyChildren();
}

void DebugMemoryMenu::OnEndOfFrame() {
  // The exchange clears the flag as it reads it, so the view jumps to the right end once per
  // Refresh and the user can scroll freely afterwards.
  if (!std::exchange(isScrollerLayoutDirty, false)) return;
  scroller->SetNormalizedPosition({1, 0});
  scroller->StopMovement();
}

void DebugMemoryMenu::CreateReferenceLines() {
  AddLine(0, zeroLineColor);
  if (const float lMax = MemoryReporter::MaxLifetimeReservedSizeMB(); lMax > 0) {
    // Rounds to tens with a minimum of 10: 47 gives 50 and 3 gives 10. The minimum also keeps
    // lStep above zero, without which the loop below would not end.
    const float lMegabytes = std::max(std::round(incrementSizeInMegabytes / 10), 1.0F) * 10;
    const float lStep = sampleMaxNormalizedHeight * lMegabytes / lMax;
    // Lines go on above the maximum up to the top of the graph. For a maximum of 500 MB at 0.8 and
    // steps of 50 MB, lStep is 0.08 and the twelfth line, 600 MB, is the last at 0.96.
    for (int i = 1; static_cast<float>(i) * lStep < 1; ++i) AddLine(static_cast<float>(i) * lStep, incrementLineColor);
  }
  AddLine(sampleMaxNormalizedHeight, maxLineColor);
}

void DebugMemoryMenu::AddLine(float aHeight, Color aColor) {
  lineTemplate->Instantiate<DebugMemorySampleReferenceLine>(linesContainer)->Place(aHeight, lineHeight, aColor);
}

void DebugMemoryMenu::AddColumn(const MemorySample& aSample) {
  const auto lColumn = columnTemplate->Instantiate<DebugMemorySampleElement>(scroller->Content());
  // At least 1, so that the division below holds when nothing has been recorded.
  const auto lMaxBytes = static_cast<double>(std::max<int64_t>(MemoryReporter::MaxLifetimeReservedSize(), 1));
  lColumn->GetObject().GetPlacement().size.x = sampleWidth;
  lColumn->Initialize(aSample, sampleMaxNormalizedHeight / lMaxBytes);
  lColumn->OnSelected.Add(this, &DebugMemoryMenu::ShowDetails);
}

void DebugMemoryMenu::ShowDetails(DebugMemorySampleElement& aColumn) {
  textSampleDetails->SetText(aColumn.Sample().ToString());
  detailsContainer->SetActive(true);
}

}  // namespace zyla
