/*
 * Rebuilds the frame's draw list by walking the scene and letting each enabled, visible graphic
 * draw through one shared canvas, after the old lists are emptied and the glyph atlas has begun
 * its frame.
 */
#include "platform/render/DrawList.h"

#include "platform/base/Log.h"
#include "platform/render/Canvas.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SceneWalk.h"

namespace tarsel {

void DrawList::Record(float pixelsPerUnit) {
  vertices.clear();
  batches.clear();
  GlyphAtlas::Get().BeginFrame();
  Canvas canvas(*this, pixelsPerUnit);
  WalkScene([&](const SceneVisit& visit) {
    // A zero determinant means that the object is flattened to a line or a point, so it covers
    // nothing.
    if (visit.tint.a <= 0 || visit.drawTransform.Determinant() == 0) return false;
    for (const auto& component : visit.object->Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->Enabled() || graphic->Alpha() <= 0) continue;
      canvas.transform = visit.drawTransform;
      canvas.rect = visit.rect;
      canvas.tint = visit.tint;
      canvas.clip = visit.clip;
      canvas.additive = false;
      canvas.unitsPerTexel = 0;
      Guarded([&] { graphic->Draw(canvas); });
    }
    return true;
  });
}

}  // namespace tarsel
