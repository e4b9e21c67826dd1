#pragma once

#include <optional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Group;
class Image;
class Text;

// The popup after a clearing drop: its points and, if it earned one, a word of praise.
class CoolEffect : public Component {
 public:
  // Plays the popup, which then destroys itself.
  void Show(int continuousTimes, int clearableSetCount, int score);

  // A streak outranks a multiple clear; a first single line earns no word.
  static std::optional<std::string> PraiseWord(int continuousTimes, int clearableSetCount);
  // The points with their plus sign, as inline sprites.
  static std::string ProgressText(int progress);

  void Bind(Fields& fields) override;

 private:
  void ShowScoreAndEffect();
  void ShowScoreOnly();

  Ref<Group> canvasGroup;
  Ref<Image> effectContainer;
  Ref<Text> scoreText;
};

}  // namespace tarsel
