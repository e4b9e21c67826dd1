/*
 * Shows the result of a finished tournament: one page for each medal, or a single view with both
 * places if there is none. `Show` collects the pages, the OK button steps through them, and the
 * last tap closes the panel. Only closing collects the awards and starts the next tournament, so
 * the places shown are passed in beforehand.
 */
#include "meta/tournament/dialogs/TournamentsCompletedPanel.h"

#include <algorithm>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/audio/SoundManager.h"
#include "meta/tournament/Ordinal.h"
#include "meta/tournament/RankManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/home/MainPanel.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

constexpr float kSoundDelay = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kMedalSpeed = 0.7f;
constexpr float kNoMedalFrameRate = 30;
constexpr float kSlowestNoMedalSpeed = 0.25f;

}  // namespace

TARSEL_COMPONENT(TournamentsCompletedPanel);

void TournamentsCompletedPanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("okBtn", okBtn);
  fields.Bind("okBtn_nohave", okBtn_nohave);
  fields.Bind("haveMedal", haveMedal);
  fields.Bind("notHaveMedal", notHaveMedal);
  fields.Bind("orderText", orderText);
  fields.Bind("scoreNameText", scoreNameText);
  fields.Bind("noTotalText", noTotalText);
  fields.Bind("noBestText", noBestText);
  fields.Bind("crownIcon", crownIcon);
  fields.Bind("TotalScoreSprites", TotalScoreSprites);
  fields.Bind("BestScoreSprites", BestScoreSprites);
}

void TournamentsCompletedPanel::OnCreate() {
  OnTap(*okBtn, this, [this] { OnClickOK(); });
  OnTap(*okBtn_nohave, this, [this] { OnClickOK_Nohave(); });
  HideViews();
}

void TournamentsCompletedPanel::Show(int totalScoreOrders, int bestScoreOrders,
                                     MainPanel* mainPanel) {
  showMedels.clear();
  idx = 0;
  Object()->SetActive(true);
  m_totalScoreOrders = totalScoreOrders;
  m_bestScoreOrders = bestScoreOrders;
  _mainPanel = mainPanel;

  // The same limit as in `MedalFor`, so a page appears exactly when a medal will be granted. The
  // total score comes first if both have one.
  if (totalScoreOrders <= kLastMedalPlace) {
    showMedels.push_back({totalScoreOrders, "Total Score:", TotalScoreSprites});
  }
  if (bestScoreOrders <= kLastMedalPlace) {
    showMedels.push_back({bestScoreOrders, "Best Score:", BestScoreSprites});
  }
  if (showMedels.empty()) {
    StartRoutine(ShowNoMedal());
    YuvEventTrackHelper::Get("show_no_medal_result").Send();
  } else {
    RestartPage();
  }
}

void TournamentsCompletedPanel::HideViews() {
  haveMedal->SetActive(false);
  notHaveMedal->SetActive(false);
}

void TournamentsCompletedPanel::RestartPage() {
  // A quick tap can come while the previous page still waits for its sound; left running, it would
  // put its own texts over the new page.
  pageRoutine.Stop();
  pageRoutine = StartRoutine(ShowMedal());
}

Routine TournamentsCompletedPanel::ShowMedal() {
  // A copy, because the index may move on while the routine is suspended.
  const ShowMedel page = showMedels.at(idx);
  HideViews();
  co_await Seconds(kSoundDelay);
  SoundManager::Instance().PlayRankFinishAward();
  haveMedal->SetActive(true);
  haveMedal->GetComponent<Animator>()->SetSpeed(kMedalSpeed);
  scoreNameText->SetText(page.name);
  // Place 1 takes sprite 0; places beyond `medelOrder` share the sprite at that index.
  crownIcon->SetSprite(page._sprites.at(std::min(page.order - 1, medelOrder)));
  orderText->SetText(Ordinal(page.order));
}

Routine TournamentsCompletedPanel::ShowNoMedal() {
  HideViews();
  notHaveMedal->SetActive(true);
  // A frame without time would leave the view, and its only button, invisible for good.
  const float speed = Time::DeltaTime() * kNoMedalFrameRate;
  notHaveMedal->GetComponent<Animator>()->SetSpeed(std::max(speed, kSlowestNoMedalSpeed));
  noTotalText->SetText(Ordinal(m_totalScoreOrders));
  noBestText->SetText(Ordinal(m_bestScoreOrders));
  co_await Seconds(kSoundDelay);
  SoundManager::Instance().PlayRankFinishEnd();
}

void TournamentsCompletedPanel::OnClickOK() {
  // With two pages, the first tap moves the index to 1 and shows the second; the next makes it 2
  // and closes.
  if (++idx < showMedels.size()) {
    RestartPage();
  } else {
    Close();
  }
}

void TournamentsCompletedPanel::OnClickOK_Nohave() { Close(); }

void TournamentsCompletedPanel::Close() {
  // The panel stays alive while it fades. A second pass would grant medals again, for places in
  // the tournament that has just begun.
  if (isClosing) return;
  isClosing = true;
  // Before the entry is redrawn, so that it shows the new tournament.
  RankManager::Instance().GetAward();
  Group* group = GetComponent<Group>();
  group->SetInteractable(false);
  group->SetAlpha(1);
  Tween::Fade(group, 0, kFadeSeconds);
  if (_mainPanel) _mainPanel->RefreshRankBtn();
  // Delayed by the length of the fade, which would otherwise be cut off.
  Destroy(Object(), kFadeSeconds);
}

}  // namespace tarsel
