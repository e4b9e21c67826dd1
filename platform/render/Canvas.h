#pragma once

#include <array>

#include "platform/base/Math.h"
#include "platform/base/Transform.h"

namespace tarsel {

struct DrawList;
struct Texture;

/// Where a graphic draws. Coordinates are local to its object; a null texture is plain colour.
class Canvas {
 public:
  /// All of a texture. Texture coordinates run from 0 to 1, y up like everything else.
  static constexpr Rect kWholeTexture{0, 0, 1, 1};

  Canvas(DrawList& list, float pixelsPerUnit) : list_(list), pixelsPerUnit_(pixelsPerUnit) {}

  void Quad(const Texture* texture, const Rect& area, Color color, const Rect& uv = kWholeTexture);
  void Triangle(const Texture* texture, const std::array<Vec2, 3>& corners, Color color,
                const std::array<Vec2, 3>& uvs = {});

  /// Window pixels to a screen unit, and to a local unit.
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  float PixelsPerLocalUnit() const;

  // Set for each graphic before it draws; it may change them for its own use.
  Transform transform;
  Rect rect;  ///< the object's rectangle
  Color tint;
  Rect clip;  ///< in screen units
  bool additive = false;
  /// Local units that one texture pixel covers; picks the pre-shrunk copy. 0: work it out.
  float unitsPerTexel = 0;

 private:
  void Emit(const Texture* texture, const std::array<Vec2, 4>& corners,
            const std::array<Vec2, 4>& uvs, Color color);

  DrawList& list_;
  float pixelsPerUnit_;
};

}  // namespace tarsel
