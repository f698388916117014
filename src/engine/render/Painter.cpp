/*
 * Turns rectangles, lines and sprites given in an object's own coordinates into tinted quads on a
 * DrawList. Sprite calls first drop what is transparent or out of sight and pick a texture for its
 * size in target pixels. They then go through the texture overload of Draw, which cuts to crop,
 * and end in AddRectangle, which applies matrix and tint. A changed placement is made on a copy,
 * so the caller's painter stays as it was.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is clamped, so never negative.
uint8_t ByteOf(float aChannel) { return static_cast<uint8_t>(Clamp01(aChannel) * 255 + 0.5F); }

// Red at half alpha gives {128, 0, 0, 128}, or {128, 0, 0, 0} when additive: with premultiplied
// blending, zero alpha adds the colour without dimming what lies beneath.
std::array<uint8_t, 4> Premultiplied(Color aColor, bool aAdditive) {
  const float lAlpha = Clamp01(aColor.a);
  return {ByteOf(aColor.r * lAlpha), ByteOf(aColor.g * lAlpha), ByteOf(aColor.b * lAlpha),
          ByteOf(aAdditive ? 0 : lAlpha)};
}

// The device refuses a whole batch for one texture coordinate that is a hair out of range.
Vec2 InsideTexture(Vec2 aUv) { return {Clamp01(aUv.x), Clamp01(aUv.y)}; }

// Where the texture's ink falls on the target, for a rectangle that shows it from aFrom to aTo.
std::optional<Rect> InkOn(const Painter& aPainter, const Rect& aInk, const Rect& aRect, Vec2 aFrom, Vec2 aTo) {
  // An empty Rect says that no ink shows; nullopt says that the place of the ink is unknown.
  if (aInk.IsEmpty()) return Rect{};
  const Vec2 lSpan = aTo - aFrom;
  // A texture range without width or height cannot be divided by below.
  if (lSpan.x == 0 || lSpan.y == 0) return std::nullopt;
  // The ink's edges as shares of the rectangle, along each axis, whichever way the texture runs.
  const auto lShares = [](float aInkFrom, float aInkTo, float aFrom, float aSpan) {
    // For ink from 0.25 to 0.75 shown from 0.5 to 1, the shares are -0.5, clamped to 0, and 0.5:
    // the left half. A mirrored range swaps the two, hence the min and max.
    const float a = Clamp01((aInkFrom - aFrom) / aSpan), b = Clamp01((aInkTo - aFrom) / aSpan);
    return std::pair{std::min(a, b), std::max(a, b)};
  };
  const auto [lLeft, lRight] = lShares(aInk.min.x, aInk.Max().x, aFrom.x, lSpan.x);
  const auto [lTop, lBottom] = lShares(aInk.min.y, aInk.Max().y, aFrom.y, lSpan.y);
  if (lRight <= lLeft || lBottom <= lTop) return Rect{};
  const Rect lPart{aRect.min + Vec2{lLeft, lTop} * aRect.size, Vec2{lRight - lLeft, lBottom - lTop} * aRect.size};
  return aPainter.matrix.Bounds(lPart);
}

void AddRectangle(const Painter& aPainter, const Texture* aTexture, const Rect& aRect, const Rect& aUv, Color aColor) {
  const auto lColor = Premultiplied(aColor * aPainter.tint, aPainter.additive);
  // Four zero bytes would leave the target as it is, so no quad is added.
  if (lColor == decltype(lColor){}) return;
  const Vec2 lCorner = aPainter.matrix.Apply(aRect.min);
  const Vec2 lFrom = InsideTexture(aUv.min);
  const Vec2 lTo = InsideTexture(aUv.Max());
  // Each corner is mapped by itself, so that rectangles which share an edge leave no crack.
  const Vec2 lFar = aRect.Max();
  aPainter.list->Add(aTexture,
                     {{{lCorner, lColor, lFrom},
                       {aPainter.matrix.Apply({lFar.x, aRect.min.y}), lColor, {lTo.x, lFrom.y}},
                       {aPainter.matrix.Apply(lFar), lColor, lTo},
                       {aPainter.matrix.Apply({aRect.min.x, lFar.y}), lColor, {lFrom.x, lTo.y}}}},
                     aTexture ? InkOn(aPainter, aTexture->Ink(), aRect, lFrom, lTo) : std::nullopt);
}

// Only the x of each point matters for the columns and only its y for the rows; Cell pairs them
// up.
std::array<Vec2, 4> Cuts(const Rect& aRect, const Edges& aBorders, Vec2 aScale) {
  return {aRect.min, aRect.min + Vec2{aBorders.left, aBorders.top} * aScale,
          aRect.Max() - Vec2{aBorders.right, aBorders.bottom} * aScale, aRect.Max()};
}

Rect Cell(const std::array<Vec2, 4>& aCuts, int x, int y) {
  const Vec2 lMin{aCuts[x].x, aCuts[y].y};
  return {lMin, Vec2{aCuts[x + 1].x, aCuts[y + 1].y} - lMin};
}

}  // namespace

// The longer axis decides, so under uneven scaling a sprite's texture is picked for the more
// enlarged direction: axes (3, 4) and (0, 2) give 5.
float Painter::PixelScale() const {
  const auto lSquare = [](Vec2 a) { return a.x * a.x + a.y * a.y; };
  return std::sqrt(std::max(lSquare(matrix.xAxis), lSquare(matrix.yAxis)));
}

Painter Painter::InWorld() const {
  Painter lPainter = *this;
  lPainter.matrix = view;
  return lPainter;
}

Vertex Painter::MakeVertex(Vec2 aPoint, Vec2 aUv, Color aColor) const {
  return {matrix.Apply(aPoint), Premultiplied(aColor * tint, additive), InsideTexture(aUv)};
}

const Texture& Painter::TextureOf(const Sprite& aSprite, Vec2 aDrawnSize) const {
  return aSprite.TextureFor(aDrawnSize * PixelScale());
}

void Painter::Line(Vec2 aFrom, Vec2 aTo, float aWidth, Color aColor) const {
  Painter lAlong = *this;
  // Puts the origin at aFrom with the x axis towards aTo, so the line becomes a plain rectangle,
  // half its width on either side of that axis.
  lAlong.matrix = matrix * Matrix::From(aFrom, (aTo - aFrom).Angle(), {1, 1});
  lAlong.Fill({{0, -aWidth / 2}, {(aTo - aFrom).Length(), aWidth}}, aColor);
}

void Painter::Draw(const Texture* aTexture, const Rect& aRect, const Rect& aUv, Color aColor) const {
  if (aRect.IsEmpty()) return;
  if (!crop) return AddRectangle(*this, aTexture, aRect, aUv, aColor);
  const Rect lPart = aRect.Intersection(*crop);
  if (lPart.IsEmpty()) return;
  // The texture range shrinks with the rectangle, so cropping cuts the image instead of squeezing
  // it: 100 units cut to 25..75 show 0.25..0.75 of the range. The empty case has returned already,
  // which keeps this division valid.
  const Vec2 lUvPerUnit = aUv.size / aRect.size;
  AddRectangle(*this, aTexture, lPart, {aUv.min + (lPart.min - aRect.min) * lUvPerUnit, lPart.size * lUvPerUnit},
               aColor);
}

void Painter::Draw(const Sprite& aSprite, const Rect& aRect, Color aColor) const {
  if (aColor.a * tint.a <= 0 || !IsVisible(aRect)) return;
  Draw(&TextureOf(aSprite, aRect.size), aRect, kWholeTexture, aColor);
}

void Painter::DrawSliced(const Sprite& aSprite, const Rect& aRect, Color aColor, float aBorderScale) const {
  if (!aSprite.HasBorders()) return Draw(aSprite, aRect, aColor);
  if (aColor.a * tint.a <= 0 || aRect.IsEmpty() || !IsVisible(aRect)) return;

  // Where the borders do not fit, they shrink on that axis alone: 30 units for borders totalling
  // 40 give 0.75, and the middle column is left with no width.
  const Vec2 lRoom = aRect.size / aSprite.Borders().Total();
  const Vec2 lScale{std::min(aBorderScale, lRoom.x), std::min(aBorderScale, lRoom.y)};
  const auto lCuts = Cuts(aRect, aSprite.Borders(), lScale);
  // Texture cuts ignore lScale: a border of 16 in a sprite 64 wide ends at 0.25 however large it
  // is drawn.
  const auto lUvCuts = Cuts(kWholeTexture, aSprite.Borders(), Vec2{1, 1} / aSprite.Size());
  // Picked for the scale of the borders, not for the whole rectangle, since the middle cells
  // stretch freely. All nine cells share this one texture.
  const Texture& lTexture = TextureOf(aSprite, aSprite.Size() * lScale);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) Draw(&lTexture, Cell(lCuts, x, y), Cell(lUvCuts, x, y), aColor);
  }
}

}  // namespace zyla
