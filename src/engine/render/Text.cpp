/*
 * Draws styled text inside a rectangle and answers questions about its size, lines and carets.
 * Parsed refreshes the cached characters when a field they depend on differs from the cached copy,
 * LaidOut goes on from there to fit them into a room, and OriginIn turns the result into a
 * starting point. Measuring at the full size uses a second layout in the same cache, so it leaves
 * the fitted one alone. Draw hands the fitted layout to a Typesetter, which paints the shadow, the
 * outline, the letters and the sprites in that order, each over the last.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/data/Type.h"
#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"

namespace zyla {
namespace {

// In ems of the character: a bold letter 50 units high gets a stroke of 1.
constexpr float kBoldStroke = 0.02F;
// Sideways shift for each unit of height: ink 10 above the baseline moves 2 to the right.
constexpr float kSlant = 0.2F;
// The share of an em, above and below the lines, in which there is hardly ever ink.
constexpr float kLeading = 0.2F;
// In the units of the room, not in ems, so rounding alone doesn't make a text shrink or count as
// overflowing.
constexpr float kTolerance = 0.5F;

// Draws one text's characters, one coat at a time.
struct Typesetter {
  Vec2 PenAt(size_t aIndex) const {
    const TextLayout::Slot& lSlot = layout.slots[aIndex];
    const TextLayout::Line& lLine = layout.lines[lSlot.line];
    return origin + Vec2{lSlot.x - lLine.width * alignX, lLine.baseline - characters[aIndex].raise} * em;
  }

  void DrawGlyph(size_t aIndex, Vec2 aOffset, float aStroke, Color aColor) const {
    const StyledCharacter& lCharacter = characters[aIndex];
    const float lEm = em * lCharacter.size;
    if (TextLayout::IsBlank(lCharacter.code) || lCharacter.code == StyledCharacter::kSprite || lEm <= 0) return;
    const int lRaster = Fonts::RasterSizeFor(lEm * pixelScale);
    // The stroke is turned into pixels of the raster picture: 2 units at 40 units an em and a
    // raster of 64 is 3.2, so 3. A thin stroke is held at 1, since 0 would ask for the plain
    // glyph.
    const int lStroke = aStroke > 0 ? std::max(1, static_cast<int>(std::lround(aStroke / lEm * lRaster))) : 0;
    const GlyphPicture& lGlyph = fonts.Picture(font, lCharacter.code, lRaster, lStroke);
    if (!lGlyph.page) return;

    const Vec2 lPen = PenAt(aIndex) + aOffset;
    const Rect lRect{lGlyph.rect.min * lEm, lGlyph.rect.size * lEm};
    if (!lCharacter.italic) return painter.Draw(lGlyph.page, {lPen + lRect.min, lRect.size}, lGlyph.uv, aColor);
    // Slanting needs its own matrix, so a copy of the painter carries it and upright glyphs are
    // unaffected. The matrix already moves to the pen, which is why the rectangle is passed
    // without it.
    Painter lSlanted = painter;
    lSlanted.matrix = painter.matrix * Matrix{{1, 0}, {-kSlant, 1}, lPen};
    lSlanted.Draw(lGlyph.page, lRect, lGlyph.uv, aColor);
  }

  float BoldStroke(size_t aIndex) const {
    return characters[aIndex].bold ? kBoldStroke * em * characters[aIndex].size : 0;
  }

  // A bold letter is itself widened by its stroke, so the outline is widened as much. With a
  // stroke of 1, an outline of 2 is drawn at 3 and still shows 2.
  void DrawBacking(Vec2 aOffset, float aOutline, Color aColor) const {
    for (size_t i = 0; i < count; ++i) DrawGlyph(i, aOffset, aOutline + BoldStroke(i), aColor);
  }

  void DrawShadow(Vec2 aOffset, float aOutline, Color aColor) const {
    if (aOutline > 0) DrawBacking(aOffset, aOutline, aColor);
    for (size_t i = 0; i < count; ++i) DrawGlyph(i, aOffset, 0, aColor);
  }

  void DrawLetters(Color aColor) const {
    for (size_t i = 0; i < count; ++i) {
      const std::optional<Color>& lOwn = characters[i].color;
      // A character's own colour still fades with the text: 0.5 of its own under a text at 0.5
      // gives 0.25.
      const Color lColor = lOwn ? lOwn->WithAlpha(lOwn->a * aColor.a) : aColor;
      if (characters[i].bold) DrawGlyph(i, {}, BoldStroke(i), lColor);
      DrawGlyph(i, {}, 0, lColor);
    }
  }

  void DrawSprites(float aAlpha) const {
    for (size_t i = 0; i < count; ++i) {
      const Asset<Sprite>& lSprite = characters[i].sprite;
      if (!lSprite) continue;
      const Rect lRect = TextLayout::SpriteRect(*lSprite);
      const float lEm = em * characters[i].size;
      // Only the text's alpha reaches a sprite, not its colour.
      painter.Draw(*lSprite, {PenAt(i) + lRect.min * lEm, lRect.size * lEm}, Color{}.WithAlpha(aAlpha));
    }
  }

  // These refer to the caller's painter and cache, so a Typesetter must not outlive the draw, nor
  // the text be laid out again while it is in use.
  const Painter& painter;
  Fonts& fonts;
  const std::vector<StyledCharacter>& characters;
  const TextLayout& layout;
  Font font;
  // Characters from the start that are drawn. The layout still holds the rest, so letters don't
  // move as more are revealed.
  size_t count;
  Vec2 origin;  // the top of the text, at the side or the middle that its lines are aligned to
  float alignX;
  float em;
  float pixelScale;
};

}  // namespace

// What the fields were when the text was last worked out, and what came of it.
struct Text::Cache {
  // The fields that call for new parsing or layout. Alignment, colours, outline, shadow and the
  // visible count are applied after layout, so changing them costs none.
  struct Style {
    Font font;
    float fontSize;
    float minFontSize;
    float lineSpacing;
    bool wrap;
    bool richText;

    bool operator==(const Style&) const = default;
  };

  // Widths become ems here: 240 units at size 24 is 10 ems. A smaller size therefore gives longer
  // lines, and the breaks must be worked out anew for each size.
  void Arrange(TextLayout& aLayout, float aWidth, float aFontSize) const {
    const float lEms = style.wrap && aWidth > 0 ? aWidth / aFontSize : kUnlimited;
    aLayout.Arrange(rich.characters, style.font, lEms, style.lineSpacing);
  }

  Vec2 Measure(float aWidth) {
    Arrange(scratch, aWidth, style.fontSize);
    return scratch.size * style.fontSize;
  }

  // A side of no length sets no limit.
  bool Fits(Vec2 aRoom) const {
    // One leading is taken off the height, as the blank strip may stick out: 2.4 ems at size 20
    // need 44 units, not 48.
    const Vec2 lNeeded = (layout.size - Vec2{0, kLeading}) * fittedSize;
    return (aRoom.x <= 0 || lNeeded.x <= aRoom.x + kTolerance) && (aRoom.y <= 0 || lNeeded.y <= aRoom.y + kTolerance);
  }

  void FitInto(Vec2 aRoom) {
    room = aRoom;
    const float lSmallest = style.minFontSize > 0 ? std::min(style.minFontSize, style.fontSize) : style.fontSize;
    // Goes down by 1 and lands exactly on the smallest size: from 24 to 20.5 it tries 24, 23, 22,
    // 21 and 20.5.
    for (fittedSize = style.fontSize;; fittedSize = std::max(fittedSize - 1, lSmallest)) {
      Arrange(layout, aRoom.x, fittedSize);
      // The smallest size is taken whether it fits or not. Above it, a split word is refused as
      // well, so a smaller size is tried before a word is cut. The negated comparison also ends
      // the loop for a NaN.
      if (!(fittedSize > lSmallest) || (Fits(aRoom) && !layout.splitsWord)) return;
    }
  }

  std::string text;
  Style style{};
  std::vector<Asset<Sprite>> sprites;
  RichText rich;

  // The room that layout and fittedSize were made for; empty when they are out of date.
  std::optional<Vec2> room;
  TextLayout layout;
  float fittedSize = 0;

  TextLayout scratch;
  std::optional<Vec2> unwrappedSize;
  // The width that wrappedSize belongs to. Only the latest width is remembered.
  std::optional<float> measuredWidth;
  Vec2 wrappedSize;
};

Text::Text() : cache(std::make_unique<Cache>()) { blocksInput = false; }

// Defined here because destroying the unique_ptr needs the whole of Cache, which the header only
// declares.
Text::~Text() = default;

void Text::Describe(Type<Text> aType) {
  Graphic::Describe(aType);
  aType.Field("text", &Text::text).Field("font", &Text::font).Field("fontSize", &Text::fontSize);
  aType.Field("minFontSize", &Text::minFontSize).Field("align", &Text::align).Field("wrap", &Text::wrap);
  aType.Field("richText", &Text::richText).Field("lineSpacing", &Text::lineSpacing).Field("sprites", &Text::sprites);
  aType.Field("outline", &Text::outline).Field("outlineColor", &Text::outlineColor).Field("shadow", &Text::shadow);
  aType.Field("visibleCharacters", &Text::visibleCharacters).Action("SetText", &Text::SetText);
}

void Text::Validate() const {
  if (!richText) return;
  RichText lRich;
  // Parses into a local, so checking leaves the cache alone. Here an unknown sprite throws, while
  // Parsed only logs it.
  lRich.Parse(text, fontSize, sprites);
  if (!lRich.missingSprite.empty()) throw Error("The text names an unknown sprite \"" + lRich.missingSprite + "\"");
}

// Everything derived from the old fields is dropped together. The warning sits behind the early
// return, so an unchanged text doesn't repeat it at every draw.
Text::Cache& Text::Parsed() {
  const Cache::Style lStyle{font, fontSize, minFontSize, lineSpacing, wrap, richText};
  if (cache->style == lStyle && cache->text == text && cache->sprites == sprites) return *cache;
  cache->style = lStyle;
  cache->text = text;
  cache->sprites = sprites;
  cache->room.reset();
  cache->unwrappedSize.reset();
  cache->measuredWidth.reset();
  richText ? cache->rich.Parse(text, fontSize, sprites) : cache->rich.ParsePlain(text);
  if (!cache->rich.missingSprite.empty()) Log::Warning("{}: no sprite \"{}\"", Path(), cache->rich.missingSprite);
  return *cache;
}

Text::Cache& Text::LaidOut(Vec2 aSize) {
  // Parsed has to run first, since it empties the room when a field has changed. An empty room
  // equals no size, which forces a new fit.
  if (Parsed().room != aSize) cache->FitInto(aSize);
  return *cache;
}

std::string Text::PlainText() {
  std::u32string lCodes;
  for (const StyledCharacter& lCharacter : Parsed().rich.characters) {
    // Sprites are left out, so positions in this string can fall behind the character indices used
    // elsewhere.
    if (lCharacter.code != StyledCharacter::kSprite) lCodes += lCharacter.code;
  }
  return ToUtf8(lCodes);
}

int Text::CharacterCount() { return static_cast<int>(Parsed().rich.characters.size()); }

int Text::LineCount() { return static_cast<int>(LaidOut(GetObject().Size()).layout.lines.size()); }

float Text::FittedFontSize() { return LaidOut(GetObject().Size()).fittedSize; }

bool Text::Overflows() {
  const Vec2 lRoom = GetObject().Size();
  return CharacterCount() > 0 && !LaidOut(lRoom).Fits(lRoom);
}

Vec2 Text::PreferredSize(float aWidth) {
  Cache& lCache = Parsed();
  if (!lCache.unwrappedSize) lCache.unwrappedSize = lCache.Measure(kUnlimited);
  // A width that holds the longest unwrapped line would change nothing, so the first measurement
  // serves for it too.
  if (!wrap || aWidth >= lCache.unwrappedSize->x) return *lCache.unwrappedSize;
  if (lCache.measuredWidth != aWidth) lCache.wrappedSize = lCache.Measure(aWidth);
  lCache.measuredWidth = aWidth;
  return lCache.wrappedSize;
}

Vec2 Text::Alignment() const {
  const int lIndex = static_cast<int>(align);
  // Relies on TextAlign being listed in rows of three: center is 4, giving column 1 and row 1,
  // hence (0.5, 0.5). The halving comes after ToVec2, as whole numbers would lose the half.
  return Vec2Int{lIndex % 3, lIndex / 3}.ToVec2() / 2;
}

Vec2 Text::OriginIn(const Rect& aRect) {
  const Cache& lCache = LaidOut(aRect.size);
  // Only the height of the block is taken off, as PenAt takes off each line's width. A centred
  // block 40 high in a room of 200 by 100 starts at (100, 30).
  return aRect.min + (aRect.size - Vec2{0, lCache.layout.size.y * lCache.fittedSize}) * Alignment();
}

Vec2 Text::CaretPosition(int aCharacter) {
  // Must come first: it brings the cached layout up to date for the lines below.
  const Vec2 lOrigin = OriginIn(GetObject().LocalRect());
  const std::vector<TextLayout::Slot>& lSlots = cache->layout.slots;
  TextLayout::Slot lSlot{};
  // An empty text keeps the zero slot, which points at the first line, and that line always
  // exists. It also keeps clamp from getting an upper bound of -1.
  if (!lSlots.empty()) lSlot = lSlots[std::clamp(aCharacter, 0, CharacterCount() - 1)];
  if (aCharacter >= CharacterCount()) lSlot.x += lSlot.advance;
  const TextLayout::Line& lLine = cache->layout.lines[lSlot.line];
  const Vec2 lFoot{lSlot.x - lLine.width * Alignment().x, lLine.baseline + Fonts::kLineHeight - Fonts::kAscent};
  return lOrigin + lFoot * cache->fittedSize;
}

void Text::Draw(const Painter& aPainter) {
  if (text.empty() || color.a <= 0 || fontSize <= 0) return;
  const Vec2 lOrigin = OriginIn(aPainter.rect);
  const Vec2 lSize = cache->layout.size * cache->fittedSize;
  // The origin lies at the left, middle or right of the block depending on alignment, so the way
  // to its centre is half a width right, none, or half a width left.
  const Vec2 lCentre = lOrigin + lSize * Vec2{0.5F - Alignment().x, 0.5F};
  // The bounds are widened by two font sizes in each direction, for ink that reaches past the
  // lines.
  if (!aPainter.IsVisible(Rect::Around(lCentre, lSize + Vec2{fontSize, fontSize} * 2))) return;

  const int lCount = visibleCharacters < 0 ? CharacterCount() : std::min(visibleCharacters, CharacterCount());
  const Typesetter lSetter{.painter = aPainter,
                           .fonts = Fonts::Get(),
                           .characters = cache->rich.characters,
                           .layout = cache->layout,
                           .font = font,
                           .count = static_cast<size_t>(lCount),
                           .origin = lOrigin,
                           .alignX = Alignment().x,
                           .em = cache->fittedSize,
                           .pixelScale = aPainter.PixelScale()};
  // What lies behind the letters fades faster than they do, or it would show through and muddy them.
  const Color lBacking = outlineColor.WithAlpha(outlineColor.a * color.a * color.a * aPainter.tint.a);
  // With the text at alpha 0.5 and an untinted painter, an opaque outline colour goes down at
  // 0.25.
  if (shadow != Vec2{}) lSetter.DrawShadow(shadow, outline, lBacking);
  if (outline > 0) lSetter.DrawBacking({}, outline, lBacking);
  lSetter.DrawLetters(color);
  lSetter.DrawSprites(color.a);
}

}  // namespace zyla
