/*
 * Shows the panel for a won level and leads on from it. `Show` fills the panel and starts a
 * routine that connects the button after a delay; a tap then runs `EnterNextLevel`, which may wait
 * for an ad. That routine either starts the next playable level or returns to the main panel, and
 * in both cases ends by destroying this panel.
 */
#include "tiny/screens/TinyGameOverView.h"

#include <fmt/format.h>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/Interstitial.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/screens/TinyGameView.h"
#include "tiny/thumbnails/TinyCompleteIcon.h"

namespace tarsel {
namespace {

constexpr double kButtonDelaySeconds = 1;

void StartLevel(int levelId, bool followsAd) {
  TinyGameMapManager::Instance().SetCurrentLevelId(levelId);
  TinyGameData& progress = TinyBoardManager::Progress();
  const int attempts = progress.CountLevelStart(levelId);
  YuvEventTrackHelper::Get("start_tinygame")
      .StartTinygame(levelId, attempts, TinyGameOverView::adPlace)
      .Send();
  GameplayManager::Instance().SetGameplayState(GameplayState::GameStart);
  progress.Statistics().IsInterstitial = followsAd;
}

}  // namespace

TARSEL_COMPONENT(TinyGameOverView);

void TinyGameOverView::Bind(Fields& fields) {
  fields.Bind("enterNextLevel", enterNextLevel);
  fields.Bind("_animator", _animator);
  fields.Bind("_lvDesc", _lvDesc);
  fields.Bind("_picture", _picture);
}

void TinyGameOverView::Show() {
  // The current id is already one ahead: at 6, the panel shows level 5.
  const int wonLevel = TinyGameMapManager::Instance().CurrentLevelId() - 1;
  Object()->SetActive(true);
  _animator->Play("TinyGameOver_Lv");
  _lvDesc->SetText(fmt::format("Level-{}", wonLevel));
  _picture->ShowLevel(wonLevel);
  SoundManager::Instance().PlayQuestWin();
  StartRoutine(RegistNextLevelBtn());
}

void TinyGameOverView::Hide() {
  Object()->SetActive(false);
  Destroy(Object());
}

Routine TinyGameOverView::RegistNextLevelBtn() {
  co_await Seconds(kButtonDelaySeconds);
  OnTap(*enterNextLevel, this, [this] {
    // A repeated tap replaces the routine still running, so two of them do not both start a level.
    nextLvCoroutine.Stop();
    nextLvCoroutine = StartRoutine(EnterNextLevel());
  });
}

Routine TinyGameOverView::EnterNextLevel() {
  // Asked once and kept, because the answer also sets the new level's `IsInterstitial` figure.
  const bool showsAd = TinyBoardManager::Instance().NeedPalyIntersAds();
  if (showsAd) {
    co_await WaitForInterstitial(adPlace);
    TinyBoardManager::Instance().SetLastPlayInterAds();
  }

  auto& levels = TinyGameMapManager::Instance();
  const int nextLevel = levels.FirstPlayableFrom(levels.CurrentLevelId());
  const int reachedLevel = TinyBoardManager::Progress().CurrentTinyGamePregressLevel;
  // Either value past the end leads home. With 20 levels, winning the last gives 21; a player
  // whose progress stands at 21 also goes home after replaying level 3.
  if (std::max(nextLevel, reachedLevel) > levels.TotalLevelCount()) {
    // Must precede `BackToMainPanel`, which reports the current level id.
    levels.SetCurrentLevelId(levels.CurrentLevelId() - 1);
    UiDisplayManager::Instance().TinyGameView().BackToMainPanel();
  } else {
    StartLevel(nextLevel, showsAd);
  }
  // Comes last, as it destroys the object this routine belongs to.
  Hide();
}

}  // namespace tarsel
