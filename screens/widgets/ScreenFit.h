#pragma once

namespace tarsel {

class SceneObject;

// Gives `area` the place and size of the model that suits the screen's shape.
void FitToScreen(SceneObject& area, const SceneObject& normalModel, const SceneObject& tallModel);

}  // namespace tarsel
