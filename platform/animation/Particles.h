#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace tarsel {

/// Emits sprites from within the object's rectangle. Its fields are in docs/templates.md.
class Particles final : public Graphic {
 public:
  /// Starts emitting anew; particles in the air fly on.
  void Play();
  /// Stops emitting; with `clear` the particles in the air vanish too.
  void Stop(bool clear = false);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  /// Enlarges the particles and their paths.
  void SetDisplayScale(float scale) { displayScale_ = scale; }

  void Draw(Canvas& canvas) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    size_t sprite = 0;
    tarsel::Color color;
  };

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(true); }
  void Update() override;
  void Emit(int count);
  float Between(Vec2 range);

  std::vector<Sprite> sprites_;
  std::vector<tarsel::Color> colors_{tarsel::Color{}};
  int burst_ = 0;
  float rate_ = 0;
  float duration_ = 1;
  Vec2 life_{1, 1};
  Vec2 speed_{200, 400};
  Vec2 direction_{0, 360};
  Vec2 particleSize_{30, 30};
  Vec2 spin_;
  float endScale_ = 1;
  float gravity_ = 0;
  float drag_ = 0;
  float displayScale_ = 1;
  bool loop_ = false;
  bool playOnEnable_ = true;
  bool additive_ = false;
  bool trail_ = false;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float owed_ = 0;
  std::uint32_t random_ = 0;
};

}  // namespace tarsel
