#include "meta/milestones/OpenTrophyBoxDialog.h"

#include "core/audio/SoundManager.h"
#include "screens/widgets/NewSequenceTexture.h"

namespace tarsel {
namespace {

// Above the backdrop and the light but under the cup, so that the props rise out of it.
constexpr int kRewardSiblingIndex = 2;
constexpr float kStartScale = 0.16f;
constexpr Vec2 kLandingScale{0.48f, 0.56f};
constexpr float kLidTime = 0.96666664f;
constexpr float kOpenSoundTime = 1;

}  // namespace

TARSEL_COMPONENT(OpenTrophyBoxDialog);

void OpenTrophyBoxDialog::Bind(Fields& fields) {
  OpenBoxDialog::Bind(fields);
  fields.Bind("boxOpenAnimation", boxOpenAnimation);
}

Tween OpenTrophyBoxDialog::PlayOpenBoxAnimation() {
  rewardRootTrans->SetSiblingIndex(kRewardSiblingIndex);
  return DropBox(kStartScale, kLandingScale)
      .InsertCallback(kLidTime, [this] { boxOpenAnimation->isRunning = true; })
      .InsertCallback(kOpenSoundTime, [] { SoundManager::Instance().PlayBoxOpen(); });
}

}  // namespace tarsel
