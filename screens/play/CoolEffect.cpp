/*
 * Plays a popup that fades out and then destroys its own object. Show picks the word, fills in the
 * score and resets the alpha, then hands over to one of two tween sequences: with a word the whole
 * popup wobbles, without one it rises. Both end in Destroy, so an instance serves for a single
 * Show.
 */
#include "screens/play/CoolEffect.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/Tween.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr const char* kWordSpritePrefix = "Sprites/Streaks/game_word_";
constexpr const char* Template = "<sprite name=\"white_{0}\">";
constexpr int kLongestNamedStreak = 9;
constexpr float kStartAlpha = 0.1f;

struct ScaleStep {
  float scale;
  float seconds;
};
constexpr float kWordStartScale = 0.8f;
constexpr ScaleStep kWordWobble[] = {
    {1.5f, 0.13675214f}, {0.8f, 0.20512821f}, {1.2f, 0.102564104f}, {1, 0.08547009f}};
constexpr float kWordFadeInSeconds = 0.25641027f;
constexpr float kWordHoldSeconds = 0.25641027f;
constexpr float kWordFadeOutSeconds = 0.4f;

constexpr float kScoreRise = 50;
constexpr float kScoreRiseSeconds = 0.2529511f;
constexpr float kScoreFadeInSeconds = 0.13490725f;
constexpr float kScoreHoldSeconds = 0.35413155f;
constexpr float kScoreFadeOutSeconds = 0.15177067f;

}  // namespace

TARSEL_COMPONENT(CoolEffect);

void CoolEffect::Bind(Fields& fields) {
  fields.Bind("canvasGroup", canvasGroup);
  fields.Bind("effectContainer", effectContainer);
  fields.Bind("scoreText", scoreText);
}

std::optional<std::string> CoolEffect::PraiseWord(int continuousTimes, int clearableSetCount) {
  if (continuousTimes >= 2) {
    // Caps the name, not the streak itself: 12 in a row gives x9, so no sprite beyond x9 is asked
    // for.
    return fmt::format("x{}", std::min(continuousTimes, kLongestNamedStreak));
  }
  if (clearableSetCount >= 5) return "incredible";
  if (clearableSetCount == 4) return "impressive";
  if (clearableSetCount == 3) return "great";
  if (clearableSetCount == 2) return "cool";
  return std::nullopt;
}

std::string CoolEffect::ProgressText(int progress) {
  std::string text;
  // One tag for each character, the sign included: 40 becomes white_+, white_4 and white_0.
  for (char character : fmt::format("+{}", progress)) text += fmt::format(Template, character);
  return text;
}

void CoolEffect::Show(int continuousTimes, int clearableSetCount, int score) {
  const auto word = PraiseWord(continuousTimes, clearableSetCount);
  scoreText->SetText(ProgressText(score));
  effectContainer->Object()->SetActive(word.has_value());
  canvasGroup->SetAlpha(kStartAlpha);
  if (word) {
    effectContainer->SetSprite(Sprite::Load(kWordSpritePrefix + *word));
    effectContainer->SetNativeSize();
    ShowScoreAndEffect();
  } else {
    ShowScoreOnly();
  }
}

void CoolEffect::ShowScoreAndEffect() {
  Object()->SetScale(kWordStartScale);
  const Tween sequence = Tween::Sequence(this);
  for (const auto [scale, seconds] : kWordWobble) {
    sequence.Append(Tween::Scale(Object(), scale, seconds));
  }
  // Inserted at 0, the fade runs beside the first two wobble steps and adds no time. The hold
  // therefore begins when the fourth step ends, at about 0.53 s.
  sequence.Insert(0, Tween::Fade(canvasGroup, 1, kWordFadeInSeconds))
      .AppendInterval(kWordHoldSeconds)
      .Append(Tween::Fade(canvasGroup, 0, kWordFadeOutSeconds))
      .OnComplete([this] { Destroy(Object()); });
}

void CoolEffect::ShowScoreOnly() {
  // The rise and the fade-in start together. The hold counts from the end of the longer one, the
  // rise, at about 0.25 s.
  Tween::Sequence(this)
      .Append(Tween::MoveY(Object(), Object()->Position().y + kScoreRise, kScoreRiseSeconds))
      .Join(Tween::Fade(canvasGroup, 1, kScoreFadeInSeconds))
      .AppendInterval(kScoreHoldSeconds)
      .Append(Tween::Fade(canvasGroup, 0, kScoreFadeOutSeconds))
      .OnComplete([this] { Destroy(Object()); });
}

}  // namespace tarsel
