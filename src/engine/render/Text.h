// Text in its object's rectangle; with no rectangle, aligned about the object's position. Its fields may be written
// freely: it is laid out again when it finds that one has changed. The tags it takes are in docs/drawing.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace zyla {

NAMED_ENUM(Font, body, title);

// In content: "center", "left", "top-left", "bottom-right" and so on.
NAMED_ENUM(TextAlign, top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right);

class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = -1;
  static void Describe(Type<Text> aType);

  Text();
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view aText) { text = aText; }
  // Without its tags.
  std::string PlainText();
  // Spaces, line breaks and sprites count; tags don't.
  int CharacterCount();
  int LineCount();

  void Draw(const Painter& aPainter) override;
  void Validate() const override;

  // At the full font size.
  Vec2 PreferredSize(float aWidth = kUnlimited) override;
  // Whether it spills out of its rectangle, even at its smallest size.
  bool Overflows();
  // The size that fitting chose.
  float FittedFontSize();
  // The foot of a caret before that character, or after the last, in the object's space.
  Vec2 CaretPosition(int aCharacter);

  std::string text;
  Font font = Font::body;
  float fontSize = 24;
  float minFontSize = 0;  // when set, it shrinks as far as this to fit
  TextAlign align = TextAlign::center;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor = Color::Hex(0x2A0E3D);
  Vec2 shadow;  // the offset of a copy behind it, in the outline's colour
  int visibleCharacters = kAllCharacters;
  std::vector<Asset<Sprite>> sprites;  // those that tags name by number; without any, 0 is the bucks icon

 private:
  struct Cache;

  Cache& Parsed();
  Cache& LaidOut(Vec2 aSize);
  Vec2 Alignment() const;
  Vec2 OriginIn(const Rect& aRect);

  std::unique_ptr<Cache> cache;
};

}  // namespace zyla
