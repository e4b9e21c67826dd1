#pragma once

namespace tarsel {

class SceneObject;

// Cross-fades two tab headers, each of which has the child graphics "select" and "unselect".
void CrossFadeTabs(SceneObject& select, SceneObject& unselect, float duration);

}  // namespace tarsel
