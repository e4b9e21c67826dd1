#pragma once

#include <memory>
#include <string>

#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace tarsel {

struct TextLayout;

/// Rich text in the object's rectangle; a side of length 0 sets no limit.
/// Fields: text, fontSize, align, valign, wrap, shrink, rich, lineSpacing, fitWidth, fitHeight,
/// shadow, shadowOffset, outline, outlineWidth.
class Text final : public Graphic {
 public:
  /// The text as it was set, tags included.
  const std::string& Content() const { return content_; }
  void SetText(std::string text);
  /// The text as the player reads it: without tags and inline sprites.
  std::string PlainText() const;

  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size);
  /// Off, tags are drawn as they stand; for text that a player typed.
  void SetRichText(bool rich);

  /// The extent of the text as laid out in the current rectangle.
  Vec2 PreferredSize();
  /// The local x of the gap before the character at that byte of a single line.
  float CaretX(size_t byteOffset);

  void Draw(Canvas& canvas) override;

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void Invalidate();
  const TextLayout& LayoutIn(Vec2 size);

  std::string content_;
  TextStyle style_;
  bool fitWidth_ = false;
  bool fitHeight_ = false;
  tarsel::Color shadow_{0, 0, 0, 0};
  Vec2 shadowOffset_{0, -4};
  tarsel::Color outline_{0, 0, 0, 0};
  float outlineWidth_ = 4;
  std::shared_ptr<const TextLayout> layout_;
  Vec2 layoutBox_;
};

}  // namespace tarsel
