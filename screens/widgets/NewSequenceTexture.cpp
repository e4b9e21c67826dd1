/*
 * Counts time down in Update and at zero moves the image on to the next numbered sprite. Past the
 * last sprite, RefillLoop calls OnLoopEnd and then either stops the run or wraps the index round.
 */
#include "screens/widgets/NewSequenceTexture.h"

#include "platform/ui/Image.h"

namespace tarsel {

TARSEL_COMPONENT(NewSequenceTexture);

void NewSequenceTexture::Bind(Fields& fields) {
  fields.Bind("spriteCount", spriteCount);
  fields.Bind("spritePrefix", spritePrefix);
  fields.Bind("interval", interval);
  fields.Bind("loopTimes", loopTimes);
  fields.Bind("isRunning", isRunning);
  fields.Bind("loopIntervalTime", loopIntervalTime);
}

void NewSequenceTexture::OnCreate() { mTexture = GetComponent<Image>(); }

void NewSequenceTexture::Start() {
  index = 1;
  nextFrame = interval;
  mTexture->SetSprite(GetTextureByIndex(index));
  mTexture->SetEnabled(true);
}

void NewSequenceTexture::Update() {
  nextFrame -= Time::DeltaTime();
  if (nextFrame > 0 || !isRunning) return;
  nextFrame = interval;
  UpdateSprite();
}

Sprite NewSequenceTexture::GetTextureByIndex(int mIndex) const {
  return Sprite::Find(spritePrefix + std::to_string(mIndex));
}

void NewSequenceTexture::UpdateSprite() {
  if (++index > spriteCount) RefillLoop();
  // After the final loop the index stays past the count, so the last sprite remains on the image.
  if (index >= 1 && index <= spriteCount) mTexture->SetSprite(GetTextureByIndex(index));
}

void NewSequenceTexture::RefillLoop() {
  if (OnLoopEnd) OnLoopEnd();
  // Compares the value before the decrement: with 2 loops left, the first end sees 2 and goes on,
  // the second sees 1 and stops. From 0 or less the count only moves away from 1.
  isRunning = loopTimes-- != 1;
  if (!isRunning) return;
  // Replaces the interval that Update has just set.
  nextFrame = loopIntervalTime;
  // With 8 sprites the index is 9 here and becomes 1.
  index -= spriteCount;
}

}  // namespace tarsel
