#pragma once

#include <string>

#include "meta/milestones/PropRewardTask.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "screens/play/Bezier.h"

namespace tarsel {

class Animator;

/// A box that drops from its marker on the milestone bar, opens, shows its props and goes away.
class OpenBoxDialog : public Component {
 public:
  /// `boxPosition` is the marker's place on the screen.
  virtual void Setup(Vec2 boxPosition, const PropRewardTask& rewardTask);
  Sprite GetRewardItem(PropType propType) const;

  /// Raised when the dialog is destroyed, for whatever reason.
  Event<> OnClose;

 protected:
  void Bind(Fields& fields) override;
  virtual void GenerateDropPath(Vec2 boxPosition);
  virtual Tween PlayOpenBoxAnimation() = 0;

  /// The start of every opening: a sequence that ends as the box lands.
  Tween DropBox(float startScale, Vec2 endScale);

  Ref<SceneObject> rewardRootTrans;

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<SceneObject> rewardItemView;
  Ref<SceneObject> rewardItemRoot;
  std::string rewardSpriteAtlas;  // the folder of the prop icons
  Bezier movePath;
  Ref<SceneObject> boxContainer;
  Ref<Animator> boxAnimator;
};

}  // namespace tarsel
