#pragma once

#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Image;

// Plays numbered sprites, counted from 1, on the image of its object.
class NewSequenceTexture : public Component {
 public:
  // Seconds per frame.
  float Interval() const { return interval; }
  void SetInterval(float seconds) { interval = seconds; }
  // Loops still to play; 0 or less plays without end.
  int LoopTimes() const { return loopTimes; }
  void SetLoopTimes(int times) { loopTimes = times; }

  // An empty sprite when that frame is missing.
  Sprite GetTextureByIndex(int mIndex) const;
  // Advances one frame.
  void UpdateSprite();
  // Ends a loop: stops after the last one, otherwise wraps round.
  void RefillLoop();

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;

  std::function<void()> OnLoopEnd;
  bool isRunning = true;

 private:
  int spriteCount = 0;
  std::string spritePrefix;
  float interval = 0.1f;
  int loopTimes = -1;
  float loopIntervalTime = 0;  // how long the first frame of each later loop is held
  float nextFrame = 0;
  int index = 1;
  Ref<Image> mTexture;
};

}  // namespace tarsel
