/*
 * Puts a level's thumbnail, side picture and border together, and scales the border to fit the
 * object. ShowLevel looks up both pictures by level id and hands them to SetData, which does the
 * rest.
 */
#include "tiny/thumbnails/TinyCompleteIcon.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "tiny/TinyBoardManager.h"

namespace tarsel {

TARSEL_COMPONENT(TinyCompleteIcon);

void TinyCompleteIcon::Bind(Fields& fields) {
  fields.Bind("frame", frame);
  fields.Bind("tileSide", tileSide);
  fields.Bind("_showImg", _showImg);
}

void TinyCompleteIcon::SetData(const MiniMapMaterial* material, const Sprite& sideSprite) {
  _showImg->SetEnabled(material != nullptr);
  _showImg->SetSprite(material ? material->Picture() : Sprite());
  tileSide->SetEnabled(static_cast<bool>(sideSprite));
  tileSide->SetSprite(sideSprite);

  // The border covers just the part of the thumbnail that the level uses.
  const Vec2 used = sideSprite ? sideSprite.Size() : _showImg->Object()->Size();
  const Vec2 room = Object()->Size();
  frame->SetSize(used);
  // The smaller ratio keeps the whole border inside: a used size of 200 by 100 in a room of 100 by
  // 100 gives 0.5.
  frame->SetScale(std::min(room.x / used.x, room.y / used.y));
}

void TinyCompleteIcon::ShowLevel(int levelId) {
  const auto& thumbnails = TinyBoardManager::Instance();
  SetData(thumbnails.GetMaterial(levelId), thumbnails.GetSprite(levelId));
}

}  // namespace tarsel
