/*
 * Simulates and draws a cloud of short-lived sprites. Play seeds the random numbers and emits a
 * burst; Update moves and ages the particles, drops the dead ones and emits new ones at a steady
 * rate while the effect is emitting. Draw derives size and opacity from each particle's age.
 * Particles refer to their sprite by index, so sprites_ must not shrink while any are in the air.
 */
#include "platform/animation/Particles.h"

#include "platform/render/Canvas.h"

namespace tarsel {
namespace {
// The shares of a particle's life in which it appears and fades away.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.35f;
}  // namespace

TARSEL_COMPONENT(Particles);

void Particles::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Bind("sprites", sprites_);
  fields.Bind("colors", colors_);
  fields.Bind("burst", burst_);
  fields.Bind("rate", rate_);
  fields.Bind("duration", duration_);
  fields.Bind("life", life_);
  fields.Bind("speed", speed_);
  fields.Bind("direction", direction_);
  fields.Bind("particleSize", particleSize_);
  fields.Bind("spin", spin_);
  fields.Bind("endScale", endScale_);
  fields.Bind("gravity", gravity_);
  fields.Bind("drag", drag_);
  fields.Bind("loop", loop_);
  fields.Bind("playOnEnable", playOnEnable_);
  fields.Bind("additive", additive_);
  fields.Bind("trail", trail_);
  if (colors_.empty()) fields.Fail("particles need a colour");
  // An empty sprite stands in, so that Emit has something to pick; Draw shows it as a square.
  if (sprites_.empty()) sprites_.emplace_back();
}

void Particles::OnEnable() {
  if (playOnEnable_) Play();
}

void Particles::Play() {
  // Effects have dice of their own, so that they never change what the game deals.
  static std::uint32_t plays = 0;
  // The multiplier is odd, so each count gives a different seed until the counter wraps around.
  random_ = ++plays * 2654435761u;
  emitting_ = true;
  time_ = owed_ = 0;
  Emit(burst_);
}

void Particles::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

float Particles::Between(Vec2 range) {
  random_ = random_ * 1664525u + 1013904223u;
  // The upper 24 bits vary better than the low ones and fit a float exactly; the fraction stays
  // below 1.
  return Lerp(range.x, range.y, static_cast<float>(random_ >> 8) / (1 << 24));
}

void Particles::Emit(int count) {
  const auto pick = [this](size_t choices) {
    // Should rounding give `choices` itself, the remainder turns it into 0, a valid index.
    return static_cast<size_t>(Between({0, static_cast<float>(choices)})) % choices;
  };
  const Rect area = Object()->LocalRect();
  for (int i = 0; i < count && !sprites_.empty(); ++i) {
    const Vec2 place{Between({area.x, area.Max().x}), Between({area.y, area.Max().y})};
    const float heading = Radians(Between(direction_));
    // With trail a particle keeps a world position, so it stays behind when the object moves;
    // otherwise it moves along with the object.
    particles_.push_back({.position = trail_ ? Object()->LocalToWorld(place) : place,
                          .velocity = Vec2{std::cos(heading), std::sin(heading)} * Between(speed_),
                          .life = Between(life_),
                          .size = Between(particleSize_),
                          .angle = spin_ == Vec2{} ? 0 : Between({0, 360}),
                          .spin = Between(spin_),
                          .sprite = pick(sprites_.size()),
                          .color = colors_[pick(colors_.size())]});
  }
}

void Particles::Update() {
  const float seconds = Time::DeltaTime();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= gravity_ * seconds;
    // The exponential makes drag slow a particle by the same share per second at any frame rate.
    particle.velocity = particle.velocity * std::exp(-drag_ * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!emitting_) return;
  // Carries the fraction over to later frames: a rate of 30 over 0.05 s owes 1.5, so one particle
  // is emitted and 0.5 stays owed.
  owed_ += rate_ * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  time_ += seconds;
  if (time_ < duration_) return;
  time_ = 0;
  emitting_ = loop_;
  if (loop_) Emit(burst_);
}

void Particles::Draw(Canvas& canvas) {
  // Trail positions are already in world space, so the object's transform must not be applied to
  // them again.
  const Transform space =
      trail_ ? Transform{}
             : canvas.transform * Transform::Of({}, 0, {displayScale_, displayScale_});
  canvas.additive = additive_;
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float size = particle.size * Lerp(1, endScale_, t);
    // The smallest of the three wins: at t = 0.04 the particle is half faded in, at t = 0.93 it is
    // down to 0.2.
    const float alpha = std::min({1.f, t / kFadeIn, (1 - t) / kFadeOut});
    const Sprite& sprite = sprites_[particle.sprite];
    // `size` is the width; the height follows from the sprite's proportions.
    const Vec2 half = Vec2{1, sprite ? sprite.Size().y / sprite.Size().x : 1} * size / 2;
    canvas.transform = space * Transform::Of(particle.position, particle.angle, {1, 1});
    canvas.Quad(sprite.GetTexture(), Rect::Between(-half, half),
                Color() * particle.color * tarsel::Color{1, 1, 1, alpha});
  }
}

}  // namespace tarsel
