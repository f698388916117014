/*
 * Records quads and layers as commands between Begin and End, then hands the frame to the jobs
 * that cull, gather, compare and submit it. Each quad is tested against the clip and joins the
 * last run or begins a new one. Layers are kept as a stack of command indices, and what is drawn
 * over in a layer widens the area of its start, which PopLayer reads to close or drop it. Clip and
 * blend hold for the quads added after they are set.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace zyla {

void DrawList::Begin(Vec2Int aSize, Color aBackground) {
  frame.size = aSize;
  frame.background = aBackground;
  clip = {{}, aSize.ToVec2()};
  blend = Blend::Over;
  frame.quads.clear();
  frame.inks.clear();
  frame.commands.clear();
  openLayers.clear();
}

void DrawList::SetClip(const Rect& aClip) { clip = aClip.Intersection({{}, frame.size.ToVec2()}); }

bool DrawList::IsVisible(const Rect& aBounds) const {
  // Negative where the two lie apart and zero where they only touch: bounds that end at 10 and a
  // clip that starts at 10 share no pixel.
  const Vec2 lOverlap = Least(aBounds.Max(), clip.Max()) - Most(aBounds.min, clip.min);
  return lOverlap.x > 0 && lOverlap.y > 0;
}

void DrawList::Add(const Texture* aTexture, const Quad& aQuad, std::optional<Rect> aInk) {
  // Comes before JoinOrBeginRun reads the texture's version, so the run records the one that holds
  // after this call.
  if (aTexture && aTexture->IsBeingDrawn()) aTexture->FinishDrawing();
  const Rect lBounds = BoundsOf(aQuad);
  // What keeps only what it covers rubs out the rest, clear texels too.
  const Rect lInk = aInk && blend != Blend::Keep ? aInk->Intersection(lBounds) : lBounds;
  if (!IsVisible(lInk)) return;
  // Only Over can put pixels where the layer had none; erasing or keeping needs no wider area.
  if (!openLayers.empty() && blend == Blend::Over) Cover(lInk.Intersection(clip));
  JoinOrBeginRun(aTexture);
  frame.quads.push_back(aQuad);
  frame.inks.push_back(lInk);
  frame.HoldIndices(++frame.commands.back().count);
}

// A quad goes on in the last command while it shares its texture, as it is now, its blend and its clip.
void DrawList::JoinOrBeginRun(const Texture* aTexture) {
  const DrawCommand* lLast = frame.commands.empty() ? nullptr : &frame.commands.back();
  const uint64_t lVersion = aTexture ? aTexture->Version() : 0;
  const bool lContinues = lLast && lLast->kind == DrawCommand::Kind::Quads && lLast->texture == aTexture &&
                          lLast->version == lVersion && lLast->blend == blend && lLast->area == clip;
  // The run starts at the quad that Add pushes next, and its count of 0 is raised there. A layer's
  // start or end in between also ends a run.
  if (!lContinues)
    frame.commands.push_back({DrawCommand::Kind::Quads, blend, clip, aTexture, lVersion, QuadCount(), 0});
}

// Widens the part of the innermost open layer that is used.
void DrawList::Cover(const Rect& aBounds) {
  Rect& lArea = frame.commands[openLayers.back()].area;
  lArea = lArea.IsEmpty() ? aBounds : Union(lArea, aBounds);
}

void DrawList::PushLayer() {
  // An index, not a pointer, as the commands may move when more are added. The area starts empty
  // and grows through Cover.
  openLayers.push_back(frame.commands.size());
  frame.commands.push_back({DrawCommand::Kind::PushLayer, Blend::Over, {}, nullptr, 0, QuadCount(), 0});
}

void DrawList::PopLayer(Blend aBlend) {
  // A layer must be open, as back() on an empty vector is undefined.
  const size_t lStart = openLayers.back();
  openLayers.pop_back();
  // What is kept is decided for all of the layer beneath, also where this one has nothing.
  if (aBlend == Blend::Keep)
    frame.commands[lStart].area = openLayers.empty() ? clip : frame.commands[openLayers.back()].area;
  // A copy, since the push below may move the commands and Cover still needs the area after it.
  const Rect lArea = frame.commands[lStart].area;
  if (lArea.IsEmpty()) return DropLayer(lStart);
  frame.commands.push_back({DrawCommand::Kind::PopLayer, aBlend, lArea, nullptr, 0, 0, 0});
  if (!openLayers.empty() && aBlend == Blend::Over) Cover(lArea);
}

// A layer that uses no pixel goes, with all that was drawn in it.
void DrawList::DropLayer(size_t aStart) {
  frame.quads.resize(frame.commands[aStart].first);
  frame.inks.resize(frame.commands[aStart].first);
  // Last, because the lines above read the layer's first quad from this command. If that is 12 of
  // 20 quads, the last 8 go, those of inner layers too.
  frame.commands.resize(aStart);
}

void DrawList::End() {
  // The culler pairs every layer's start with its end, so a frame with a layer still open stays as
  // recorded.
  if (!openLayers.empty()) return;
  // Fills the marks that the batcher reads next, so the order matters.
  culler.DropHidden(frame, kept);
  batcher.Gather(frame, kept);
}

void DrawList::Submit(Texture* aTarget) const { Submit(aTarget, std::span<const Rect>()); }

void DrawList::Submit(Texture* aTarget, std::span<const Rect> aParts) const {
  submitter.Submit(frame, aTarget, aParts, 0, frame.commands.size(), nullptr);
}

void DrawList::SubmitStart(Texture& aTarget, size_t aCommands) const {
  submitter.Submit(frame, &aTarget, {}, 0, aCommands, nullptr);
}

void DrawList::SubmitOver(Texture* aTarget, std::span<const Rect> aParts, const Texture& aStart, size_t aFrom) const {
  submitter.Submit(frame, aTarget, aParts, aFrom, frame.commands.size(), &aStart);
}

size_t DrawList::SameStart(const DrawList& aBefore) const { return DrawChanges::SameStart(frame, aBefore.frame); }

void DrawList::ChangesSince(const DrawList& aBefore, std::vector<Rect>& aChanges) const {
  changes.Find(frame, aBefore.frame, aChanges);
}

void DrawList::ChangesSince(const DrawList& aBefore, std::vector<Rect>& aChanges, const Rect& aWithin) const {
  changes.Find(frame, aBefore.frame, aChanges, &aWithin);
}

void DrawList::CopyFrom(const DrawList& aOther) {
  frame.size = aOther.frame.size;
  frame.background = aOther.frame.background;
  frame.quads = aOther.frame.quads;
  frame.inks = aOther.frame.inks;
  frame.commands = aOther.frame.commands;
  clip = aOther.clip;
  blend = aOther.blend;
  openLayers = aOther.openLayers;
  for (DrawCommand& lCommand : frame.commands) {
    // A command holds the version from when it began, and the texture may have changed since.
    // Reading it again ties the copy to what the textures hold now, which later comparisons start
    // from.
    if (lCommand.texture) lCommand.version = lCommand.texture->Version();
  }
}

}  // namespace zyla
