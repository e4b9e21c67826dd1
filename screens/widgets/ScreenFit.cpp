/*
 * Copies position and size from the tall model when CommonUtils reports a full screen, otherwise
 * from the normal one. The area's anchors are left alone, so they should match the model's.
 */
#include "screens/widgets/ScreenFit.h"

#include "core/utils/CommonUtils.h"
#include "platform/scene/SceneObject.h"

namespace tarsel {

void FitToScreen(SceneObject& area, const SceneObject& normalModel, const SceneObject& tallModel) {
  const SceneObject& model = CommonUtils::IsFullScreen() ? tallModel : normalModel;
  area.SetAnchoredPosition(model.AnchoredPosition());
  area.SetSizeDelta(model.SizeDelta());
}

}  // namespace tarsel
