/*
 * Draws a sprite, or a plain rectangle, into the canvas's rectangle. Draw first settles the area,
 * then takes one of three paths: radial fills become triangles around the centre, bordered
 * textures become nine patches, and the rest is a single quad. The straight fills share FilledPart
 * and DrawPart, which crop the picture and do not squeeze it.
 */
#include "platform/ui/Image.h"

#include "platform/render/Canvas.h"
#include "platform/render/Texture.h"

namespace tarsel {
namespace {

/// Where a point lies in a rectangle, from 0 to 1 on each axis.
Vec2 Fraction(const Rect& rect, Vec2 point) {
  return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

/// Draws what lies inside `visible` of a textured rectangle.
void DrawPart(Canvas& canvas, const Texture* texture, const Rect& area, const Rect& uv,
              const Rect& visible, Color color) {
  const Rect part = area.Intersection(visible);
  if (part.IsEmpty()) return;
  // The texture coordinates are cut in the same proportion as the area. If the left quarter of an
  // area is visible, only the left quarter of uv is drawn.
  canvas.Quad(texture, part, color,
              Rect::Between(uv.Min() + uv.Size() * Fraction(area, part.Min()),
                            uv.Min() + uv.Size() * Fraction(area, part.Max())));
}

}  // namespace

TARSEL_COMPONENT(Image);

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Bind("sprite", sprite_);
  fields.Bind("preserveAspect", preserveAspect_);
  fields.Bind("borderScale", borderScale_);
  fields.Bind("additive", additive_);
  fields.BindChoice("fill", fill_, {"none", "horizontal", "vertical", "radial"});
  fields.Bind("fillAmount", fillAmount_);
  fields.Bind("fillReversed", fillReversed_);
  // Comes after the sprite is bound, because the size is taken from it.
  if (fields.IsObjectUnsized()) SetNativeSize();
}

void Image::SetNativeSize() { Object()->SetSize(sprite_.Size()); }

Rect Image::DrawnArea(const Rect& rect) const {
  if (!preserveAspect_ || !sprite_) return rect;
  const Vec2 size = sprite_.Size();
  // The smaller ratio makes the whole sprite fit: 200 by 100 in a 100 by 100 rectangle gives 0.5,
  // so half is 50 by 25 and the drawn area 100 by 50, centred.
  const Vec2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2;
  return Rect::Between(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(Rect area) const {
  if (fill_ == Fill::None) return area;
  // These refer into the by-value copy of the area, so the changes below show in what is returned.
  float& start = fill_ == Fill::Horizontal ? area.x : area.y;
  float& length = fill_ == Fill::Horizontal ? area.width : area.height;
  // Uses the full length, so it has to run before the length shrinks. A width of 100 filled to
  // 0.25 starts 75 further along and is 25 wide.
  if (fillReversed_) start += length * (1 - fillAmount_);
  length *= fillAmount_;
  return area;
}

void Image::Draw(Canvas& canvas) {
  const Rect area = DrawnArea(canvas.rect);
  if (area.IsEmpty()) return;
  canvas.additive = additive_;
  const Texture* texture = sprite_.GetTexture();
  // Tested before the borders, so a radial fill is never sliced.
  if (fill_ == Fill::Radial) return DrawRadial(canvas, area);
  if (texture && texture->border != Insets{}) return DrawSliced(canvas, area);
  DrawPart(canvas, texture, area, Canvas::kWholeTexture, FilledPart(area), Color());
}

void Image::DrawSliced(Canvas& canvas, const Rect& area) const {
  const Insets& border = sprite_.GetTexture()->border;
  // The divisors below are at least 1, which avoids dividing by zero when an axis has no borders.
  const Vec2 size = sprite_.Size();
  // Corners that do not fit shrink in both directions, and so stay round.
  const float scale =
      std::min({borderScale_, area.width / std::max(border.left + border.right, 1.f),
                area.height / std::max(border.top + border.bottom, 1.f)});
  canvas.unitsPerTexel = scale;

  const Vec2 max = area.Max();
  // Borders of 20 and 20 in a width of 30 bring the scale down to 0.75 if nothing else limits it
  // further; the corners take 15 each and the middle column has no width.
  const std::array xs{area.x, area.x + border.left * scale, max.x - border.right * scale, max.x};
  const std::array ys{area.y, area.y + border.bottom * scale, max.y - border.top * scale, max.y};
  const std::array us{0.f, border.left / size.x, 1 - border.right / size.x, 1.f};
  const std::array vs{0.f, border.bottom / size.y, 1 - border.top / size.y, 1.f};
  // Worked out over the whole area, so a partial fill cuts across the nine patches and leaves the
  // borders their size.
  const Rect visible = FilledPart(area);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      DrawPart(canvas, sprite_.GetTexture(),
               Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
               Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), visible,
               Color());
    }
  }
}

void Image::DrawRadial(Canvas& canvas, const Rect& area) const {
  // Maps a clockwise turn from the top to the border of the unit square. Dividing by twice the
  // larger component puts that component on an edge: 0 turns gives (0.5, 1) and 0.125 gives the
  // corner (1, 1).
  const auto onEdge = [this](float turns) {
    const Vec2 ray{std::sin(2 * kPi * turns) * (fillReversed_ ? -1.f : 1.f),
                   std::cos(2 * kPi * turns)};
    return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  const auto place = [&](Vec2 uv) { return area.Min() + area.Size() * uv; };
  // Each eighth of a turn ends on a corner or on the middle of an edge.
  constexpr float kEighth = 0.125f;
  // A fill of 0.3 takes three triangles, the last one running from 0.25 to 0.3; a fill of 0 takes
  // none.
  for (int i = 0; kEighth * static_cast<float>(i) < fillAmount_; ++i) {
    const float from = kEighth * static_cast<float>(i);
    const std::array uvs{Vec2{0.5f, 0.5f}, onEdge(from),
                         onEdge(std::min(from + kEighth, fillAmount_))};
    canvas.Triangle(sprite_.GetTexture(), {place(uvs[0]), place(uvs[1]), place(uvs[2])}, Color(),
                    uvs);
  }
}

}  // namespace tarsel
