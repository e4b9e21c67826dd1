#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class RecyclingList;
class Text;

/// The Quest tab of the home screen.
class TinyPanel : public Component {
 public:
  /// Fits the tab to the screen, the first time only.
  void Init();
  /// Shows what is missing to unlock the mode, or the levels around the current one.
  void Refresh();

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void ShowLevels();
  void ShowFirstVisitGuide();
  /// Lays the guide's cut-out, and with it the card and the finger, on the first level.
  void FitGuideToFirstLevel();

  Ref<SceneObject> _goLocked;
  Ref<SceneObject> _goUnlock;
  Ref<RecyclingList> _listRenderer;
  Ref<SceneObject> _tinyItemList;
  float _tinyOriginHeight = 0;
  Ref<SceneObject> _firstEnterGuide;
  Ref<SceneObject> _guideSpotlight;
  Ref<SceneObject> _rectTop;
  Ref<SceneObject> _rectDetails;
  Ref<SceneObject> _rectTopNormal;
  Ref<SceneObject> _rectTopFull;
  Ref<SceneObject> _rectDetailNormal;
  Ref<SceneObject> _rectDetailFull;
  Ref<Text> _unlockDes;
  bool _hasInited = false;
};

}  // namespace tarsel
