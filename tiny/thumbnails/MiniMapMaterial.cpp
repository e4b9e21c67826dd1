/*
 * Loads a list of hex colours and uses it to turn a grid of index colours into sprite pixels,
 * writing into the same sprite after the first call.
 */
#include "tiny/thumbnails/MiniMapMaterial.h"

#include <cmath>
#include <string>

#include "platform/base/HexColor.h"
#include "platform/json/Json.h"

namespace tarsel {
namespace {

struct StoredMaterial {
  /// "#RRGGBBAA" for each colour index.
  std::vector<std::string> palette;
};
BOOST_DESCRIBE_STRUCT(StoredMaterial, (), (palette))

}  // namespace

MiniMapMaterial MiniMapMaterial::Load(std::string_view path) {
  MiniMapMaterial material;
  for (const std::string& color : LoadConfig<StoredMaterial>(path).palette) {
    material.palette_.push_back(ParseHexColor(color).value());
  }
  return material;
}

void MiniMapMaterial::SetColorTexResult(const Grid<Color>& indices) {
  std::vector<Color> pixels = indices.Cells();
  // Rounding removes the float error of the tenths: red 0.3 gives index 3. The palette needs an
  // entry for each index in the grid, or at() throws.
  for (Color& pixel : pixels) pixel = palette_.at(std::lround(Clamp01(pixel.r) * kMaxIndex));
  if (picture_) {
    picture_.SetPixels(pixels);
  } else {
    picture_ = Sprite::FromPixels(indices.Columns(), indices.Rows(), pixels);
  }
}

}  // namespace tarsel
