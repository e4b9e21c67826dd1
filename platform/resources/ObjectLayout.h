#pragma once

namespace tarsel {

class Fields;
class SceneObject;

/// Gives the object the rectangle and layer that its template element describes.
void ReadObjectLayout(Fields& fields, SceneObject& object);

}  // namespace tarsel
