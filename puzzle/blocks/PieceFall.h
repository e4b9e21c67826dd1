#pragma once

namespace tarsel {

class SceneObject;

/// Makes a piece hop, tumble off the bottom of the screen and be destroyed. On its way it moves
/// `drift` screen units to the right, or to the left when that is negative.
void StartPieceFall(SceneObject& piece, float drift);

}  // namespace tarsel
