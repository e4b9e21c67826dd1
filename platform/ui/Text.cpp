/*
 * Lays out a string, caches the result and draws it as quads from a glyph atlas. Setters that
 * change the text or style drop the cached layout through `Invalidate`, and the next use builds it
 * again for the box it needs. Measuring, caret placement and drawing share that one layout, so
 * they agree as long as they ask for the same size.
 */
#include "platform/ui/Text.h"

#include <utf8.h>

#include "platform/render/Canvas.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace tarsel {
namespace {

// Looks at the axes alone: moved text still counts as at rest, rotated or scaled text does not.
bool IsAtRest(const Transform& transform) {
  constexpr float kTolerance = 1e-3f;
  return Distance(transform.xAxis, {1, 0}) < kTolerance &&
         Distance(transform.yAxis, {0, 1}) < kTolerance;
}

/// Text in motion takes the next of a few sizes, so that an animation does not rasterise them all.
float SteppedUp(float pixels) {
  // Rounds up to a power of 1.3: 20 pixels become 1.3^12, about 23.3. Anything under 8 counts as
  // 8.
  constexpr float kStep = 1.3f;
  return std::pow(kStep, std::ceil(std::log(std::max(pixels, 8.f)) / std::log(kStep)));
}

/// Draws the characters moved by `shift`. With `ownColors`, colour tags act.
void DrawGlyphs(Canvas& canvas, const TextLayout& layout, Vec2 shift, Color color, bool ownColors) {
  const bool atRest = IsAtRest(canvas.transform);
  const float pixelsPerUnit = canvas.PixelsPerLocalUnit();
  for (const auto& [atom, pen] : layout.atoms) {
    if (atom.character <= U' ') continue;
    const float size = atom.size * layout.scale;
    Vec2 origin = canvas.rect.Min() + pen + shift;
    // A generous box around the pen, tested before the atlas is asked, so clipped characters cost
    // no lookup.
    const Rect reach = Rect::Between(origin - Vec2{size, size}, origin + Vec2{size, size} * 2);
    if (!canvas.transform.Bounds(reach).Overlaps(canvas.clip)) continue;

    const float wanted = size * pixelsPerUnit;
    // Text at rest gets glyphs of its own pixel size; text in motion, or too large for the atlas,
    // gets a scaled one.
    const bool exact = atRest && wanted <= GlyphAtlas::kLargestPixelSize;
    const float pixelSize = std::clamp<float>(std::round(exact ? wanted : SteppedUp(wanted)), 1,
                                              GlyphAtlas::kLargestPixelSize);
    const auto& glyph = GlyphAtlas::Get().Find(atom.character, static_cast<int>(pixelSize));
    if (!glyph.page) continue;
    if (exact) {
      // Moves the glyph to a whole pixel to keep it sharp. The shift can be added to the local
      // origin because at rest the axes match the screen's.
      const Vec2 pixel = canvas.transform.Apply(origin) * pixelsPerUnit;
      origin += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / pixelsPerUnit;
    }
    // Glyph boxes are in pixels. An exact glyph maps pixel to pixel, even if its size was rounded;
    // a stepped one is scaled, as by 20 / 23 for size 20 from a 23 pixel glyph.
    const float units = exact ? 1 / pixelsPerUnit : size / pixelSize;
    canvas.Quad(glyph.page,
                Rect::Between(origin + glyph.box.Min() * units, origin + glyph.box.Max() * units),
                ownColors && atom.color ? atom.color->WithAlpha(atom.color->a * color.a) : color,
                glyph.uv);
  }
}

}  // namespace

TARSEL_COMPONENT(Text);

void Text::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Bind("text", content_);
  fields.Bind("fontSize", style_.fontSize);
  fields.BindChoice("align", style_.align, {"left", "center", "right"});
  fields.BindChoice("valign", style_.verticalAlign, {"top", "middle", "bottom"});
  fields.Bind("wrap", style_.wrap);
  fields.Bind("shrink", style_.shrink);
  fields.Bind("rich", style_.rich);
  fields.Bind("lineSpacing", style_.lineSpacing);
  fields.Bind("fitWidth", fitWidth_);
  fields.Bind("fitHeight", fitHeight_);
  fields.Bind("shadow", shadow_);
  fields.Bind("shadowOffset", shadowOffset_);
  fields.Bind("outline", outline_);
  fields.Bind("outlineWidth", outlineWidth_);
  // The fields above are written directly, past the setters, so the layout is dropped here.
  Invalidate();
}

void Text::SetText(std::string text) {
  if (text == content_) return;
  content_ = std::move(text);
  Invalidate();
}

void Text::SetFontSize(float size) {
  style_.fontSize = size;
  Invalidate();
}

void Text::SetRichText(bool rich) {
  style_.rich = rich;
  Invalidate();
}

void Text::Invalidate() {
  // Dropped before the early return: without fitting, the next use lays the text out.
  layout_.reset();
  if (!fitWidth_ && !fitHeight_) return;
  const Vec2 size = Object()->Size();
  // A fitted side is passed as 0 and then takes the size the layout reports, while the other side
  // keeps the object's own.
  const Vec2 needed = LayoutIn({fitWidth_ ? 0 : size.x, fitHeight_ ? 0 : size.y}).size;
  Object()->SetSize({fitWidth_ ? needed.x : size.x, fitHeight_ ? needed.y : size.y});
}

// Holds the layout for one box only. The reference lasts until a call with another size or
// `Invalidate` replaces it, so callers should not keep it.
const TextLayout& Text::LayoutIn(Vec2 size) {
  if (!layout_ || size != layoutBox_) {
    layout_ = std::make_shared<TextLayout>(content_, style_, size);
    layoutBox_ = size;
  }
  return *layout_;
}

std::string Text::PlainText() const {
  std::string plain;
  // Parsed afresh, without a layout, so no box is needed. Atoms without a character add nothing.
  for (const TextAtom& atom : ParseText(content_, style_.fontSize, style_.rich)) {
    if (atom.character) utf8::append(atom.character, std::back_inserter(plain));
  }
  return plain;
}

Vec2 Text::PreferredSize() { return LayoutIn(Object()->Size()).size; }

float Text::CaretX(size_t byteOffset) {
  const Rect rect = Object()->LocalRect();
  const TextLayout& layout = LayoutIn(rect.Size());
  for (const auto& [atom, pen] : layout.atoms) {
    // Takes the first atom at or after the offset, so an offset inside a skipped stretch, such as
    // a tag, lands on what follows. Past the last atom the caret goes to the layout's end.
    if (atom.byteOffset >= byteOffset) return rect.x + pen.x;
  }
  return rect.x + layout.end.x;
}

void Text::Draw(Canvas& canvas) {
  if (content_.empty()) return;
  const TextLayout& layout = LayoutIn(canvas.rect.Size());
  const auto faded = [this](tarsel::Color color) { return color.WithAlpha(color.a * Alpha()); };

  // Shadow, outline and face are drawn in this order so that each covers the one before. Colour
  // tags act on the face alone.
  if (shadow_.a > 0) DrawGlyphs(canvas, layout, shadowOffset_, faded(shadow_), false);
  constexpr int kOutlineCopies = 12;
  for (int i = 0; outline_.a > 0 && i < kOutlineCopies; ++i) {
    // The copies lie 30 degrees apart on a circle: number 3 stands at 90 degrees, shifted by the
    // outline width along y alone.
    const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCopies;
    DrawGlyphs(canvas, layout, Vec2{std::cos(angle), std::sin(angle)} * outlineWidth_,
               faded(outline_), false);
  }
  DrawGlyphs(canvas, layout, {}, Color(), true);

  // Inline sprites come after all glyphs and follow the layout's scale, so they shrink with the
  // text.
  for (const auto& [atom, pen] : layout.atoms) {
    if (!atom.sprite) continue;
    const Vec2 origin = canvas.rect.Min() + pen;
    canvas.Quad(atom.sprite.GetTexture(),
                Rect::Between(origin + atom.spriteBox.Min() * layout.scale,
                              origin + atom.spriteBox.Max() * layout.scale),
                faded({}));
  }
}

}  // namespace tarsel
