/*
 * Leads the player through three tutorial pages with a single button. Show opens the first page,
 * and each tap lets StepIndex choose the next page or close the panel. Every page goes through
 * ShowStep, which records the step, swaps picture and text, replays the slide and reports the page
 * as seen.
 */
#include "meta/daily/dialogs/ChallengeCoursePanel.h"

#include <fmt/core.h>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {

TARSEL_COMPONENT(ChallengeCoursePanel);

void ChallengeCoursePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("NextBtn", NextBtn);
  fields.Bind("ContentImg", ContentImg);
  fields.Bind("TipText", TipText);
  fields.Bind("Step1Sprite", Step1Sprite);
  fields.Bind("Step2Sprite", Step2Sprite);
  fields.Bind("Step3Sprite", Step3Sprite);
}

void ChallengeCoursePanel::Start() {
  OnTap(*NextBtn, this, [this] { TurnPage(); });
}

void ChallengeCoursePanel::Show() {
  Object()->SetActive(true);
  ShowStep1();
}

void ChallengeCoursePanel::ShowStep1() {
  ShowStep(1, Step1Sprite, "Get unique puzzles every day.");
}

void ChallengeCoursePanel::ShowStep2() {
  ShowStep(
      2, Step2Sprite,
      "Match numbered cells with blocks to complete lines and squares as many times as written "
      "on these cells.");
}

void ChallengeCoursePanel::ShowStep3() {
  ShowStep(3, Step3Sprite, "Solve all puzzles for a given month and win a unique monthly trophy!");
}

void ChallengeCoursePanel::ShowStep(int step, const Sprite& picture, const char* text) {
  StepIndex = step;
  ContentImg->SetSprite(picture);
  // The size comes from the sprite just set, so this has to follow SetSprite.
  ContentImg->SetNativeSize();
  TipText->SetText(text);
  PlayAppearAnimation();
  YuvEventTrackHelper::Get("dailychallenge_tips")
      .With("tips_page", fmt::format("page{}", step))
      .Send();
}

void ChallengeCoursePanel::TurnPage() {
  switch (StepIndex) {
    case 1:
      return ShowStep2();
    case 2:
      return ShowStep3();
    // Page 3 ends here, and so would 0, the value before a page has been shown.
    default:
      return Hide();
  }
}

void ChallengeCoursePanel::Hide() { Dismiss(); }

void ChallengeCoursePanel::PlayAppearAnimation() {
  // A quick tap can come while the last page is still sliding, and two slides would then move the
  // same content.
  Tween::KillAll(content);
  SlideContentIn();
}

}  // namespace tarsel
