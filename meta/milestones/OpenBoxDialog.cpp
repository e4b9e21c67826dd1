/*
 * Runs the part that all box dialogs share: `Setup` fills the reward rows and computes the path,
 * `Start` plays the animation that the subclass supplies, then the object destroys itself and
 * `OnClose` is raised. `Setup` has to come before `Start`, because `DropBox` follows the path made
 * there. A subclass builds its sequence on `DropBox` and adds its own effects to it.
 */
#include "meta/milestones/OpenBoxDialog.h"

#include <fmt/core.h>

#include "core/audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr float kDropSeconds = 0.33333334f;
constexpr float kLingerSeconds = 2;
// The box swings toward the far side of the screen, and comes to rest from above.
constexpr Vec2 kSwingFromLeftEdge{800, -385};
constexpr Vec2 kSwingFromRightEdge{-800, -385};
constexpr Vec2 kApproach{0, 100};

}  // namespace

void OpenBoxDialog::Bind(Fields& fields) {
  fields.Bind("Content", rewardRootTrans);
  fields.Bind("rewardItemView", rewardItemView);
  fields.Bind("rewardItemRoot", rewardItemRoot);
  fields.Bind("rewardSpriteAtlas", rewardSpriteAtlas);
  fields.Bind("boxContainer", boxContainer);
  fields.Bind("boxAnimator", boxAnimator);
}

void OpenBoxDialog::Setup(Vec2 boxPosition, const PropRewardTask& rewardTask) {
  rewardRootTrans->SetAsLastSibling();
  for (const PropRewardItem& item : rewardTask.rewardItems) {
    const SceneObject* row = Instantiate(rewardItemView, rewardItemRoot);
    row->Find("icon")->GetComponent<Image>()->SetSprite(GetRewardItem(item.type));
    row->Find("count")->GetComponent<Text>()->SetText(fmt::format("x{}", item.count));
  }
  rewardItemView->SetActive(false);
  GenerateDropPath(boxPosition);
  // It may be drawn once before it starts.
  boxContainer->SetScale(0);
}

Sprite OpenBoxDialog::GetRewardItem(PropType propType) const {
  // The fallback for each type that is neither `Undo` nor `Rotate`, `Holder` included.
  const char* name = "game_icon_one";
  if (propType == PropType::Undo) name = "game_icon_return";
  if (propType == PropType::Rotate) name = "game_icon_rotate";
  return Sprite::Load(rewardSpriteAtlas + "/" + name);
}

void OpenBoxDialog::GenerateDropPath(Vec2 boxPosition) {
  const Vec2 start = Object()->WorldToLocal(boxPosition);
  // Turns the start into a share of the screen's width, with x counted from the middle: on a width
  // of 1000, -500 gives 0, 0 gives 0.5 and 500 gives 1. A start in the middle therefore swings
  // straight down, by {0, -385}.
  const float across = Clamp01(start.x / Screen::Width() + 0.5f);
  const Vec2 swing = Lerp(kSwingFromLeftEdge, kSwingFromRightEdge, across);
  movePath = Bezier(start, start + swing, kApproach, {});
}

Tween OpenBoxDialog::DropBox(float startScale, Vec2 endScale) {
  const auto place = [this, startScale, endScale](float t) {
    boxContainer->SetLocalPosition(movePath.GetPointAtTime(t));
    boxContainer->SetScale(Lerp(Vec2{startScale, startScale}, endScale, t));
  };
  // Puts the box at its start at once. `Setup` left it at scale 0, and it would keep that until
  // the sequence takes its first step.
  place(0);
  return Tween::Sequence(this)
      .Append(Tween::Value(this, 0, 1, kDropSeconds, place).SetEase(Ease::Linear))
      .AppendCallback([this] {
        SoundManager::Instance().PlayBoxLand();
        // Ends the stretch of the landing: the scale goes from `endScale` straight to 1 as the box
        // opens.
        boxContainer->SetScale(1);
        boxAnimator->SetBool("open", true);
      });
}

void OpenBoxDialog::Start() {
  // The pause begins where the subclass's sequence ends, so a longer opening also keeps the dialog
  // up longer.
  PlayOpenBoxAnimation().AppendInterval(kLingerSeconds).AppendCallback([this] {
    Destroy(Object());
  });
}

void OpenBoxDialog::OnDestroy() { OnClose.Raise(); }

}  // namespace tarsel
