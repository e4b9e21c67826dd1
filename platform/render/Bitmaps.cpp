/*
 * Decodes image files into RGBA bitmaps and shrinks them by powers of two. LoadShrunk ties the
 * steps together: it picks a file, decodes it, halves it as often as still needed and finally
 * spreads colour into clear pixels.
 */
#include "platform/render/Bitmaps.h"

#include <SDL_image.h>

namespace tarsel {
namespace {

/// The mean of the pixels in a box, colours weighted by their alpha.
Rgba Mean(const Bitmap& bitmap, int left, int top, int right, int bottom) {
  unsigned r = 0;
  unsigned g = 0;
  unsigned b = 0;
  unsigned a = 0;
  unsigned count = 0;
  // At an odd width or height the last box is cut off at the edge, and count holds only the pixels
  // visited.
  for (int y = top; y <= std::min(bottom, bitmap.height - 1); ++y) {
    for (int x = left; x <= std::min(right, bitmap.width - 1); ++x) {
      const Rgba& pixel = bitmap.At(x, y);
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      a += pixel.a;
      ++count;
    }
  }
  if (a == 0) return {};
  const auto byte = [](unsigned value) { return static_cast<std::uint8_t>(value); };
  // An opaque red pixel beside a clear one gives full red with alpha 127, not a darker red.
  return {byte(r / a), byte(g / a), byte(b / a), byte(a / count)};
}

Bitmap Halve(const Bitmap& bitmap) {
  // Rounds up, so 5 becomes 3 and a side of 1 never shrinks to 0.
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x)
      half.At(x, y) = Mean(bitmap, 2 * x, 2 * y, 2 * x + 1, 2 * y + 1);
  }
  return half;
}

/// Clear pixels take their neighbours' colour; left black, they would darken every soft edge.
void BleedEdges(Bitmap& bitmap) {
  // Alpha stays 0, so a filled pixel passes nothing on and colour spreads by one pixel only.
  const auto bleed = [](Rgba& a, Rgba& b) {
    if (a.a == 0 && b.a != 0) a = {b.r, b.g, b.b, 0};
    if (b.a == 0 && a.a != 0) b = {a.r, a.g, a.b, 0};
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (x > 0) bleed(bitmap.At(x - 1, y), bitmap.At(x, y));
      if (y > 0) bleed(bitmap.At(x, y - 1), bitmap.At(x, y));
    }
  }
}

}  // namespace

Bitmap DecodeImage(const std::filesystem::path& file) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  const Surface rgba(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  if (!rgba) throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());
  Bitmap bitmap(rgba->w, rgba->h);
  // Surface rows may be padded to the pitch, while the bitmap's rows are packed at 4 bytes a
  // pixel.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), rgba->w * 4);
  return bitmap;
}

Bitmap LoadShrunk(const Texture& texture, int shrink) {
  auto file = texture.file;
  // For "a.png" this is "a.half.png", which stands in for the first halving: with shrink 2, one
  // Halve remains.
  if (const auto half = std::filesystem::path(file).replace_extension(".half.png");
      shrink > 0 && exists(half)) {
    file = half;
    --shrink;
  }
  Bitmap bitmap = DecodeImage(file);
  for (; shrink > 0; --shrink) bitmap = Halve(bitmap);
  // Comes last because Mean gives clear pixels no weight and would lose the spread colour.
  BleedEdges(bitmap);
  return bitmap;
}

bool IsOpaque(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](const Rgba& pixel) { return pixel.a == 255; });
}

}  // namespace tarsel
