/*
 * Switches the tab between a locked view with a progress text and an unlocked view with the level
 * list. Refresh rebuilds what is shown from the progress record in TinyBoardManager, and filling
 * the list also writes a corrected reached level back to that record. The list is filled before
 * the first-visit guide is placed, because the guide measures a cell of that list.
 */
#include "tiny/screens/TinyPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/store/CommonDataManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "screens/widgets/ScreenFit.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/TinyGameData.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/screens/TinyLvItem.h"

namespace tarsel {
namespace {

constexpr Vec2 kDesignSize{1080, 1920};
/// A screen that is taller by no more than this keeps the list as it is.
constexpr float kHeightSlack = 10;
constexpr float kTallListMargin = 36;
/// From a level's id back to the index at the top of the list: one row of earlier levels shows.
constexpr int kLeadIn = 4;
/// For one of so many last levels the list shows its end.
constexpr int kLastLevels = 9;

TinyItemState StateOf(int levelId, int reachedLevel) {
  // A level that is not playable shows as locked even when the player is past it: with level 5
  // reached and only level 3 unplayable, 3 is Locked, 4 is Played and 5 is Playing.
  if (levelId > reachedLevel || !TinyGameMapManager::Instance().IsPlayable(levelId)) {
    return TinyItemState::Locked;
  }
  return levelId == reachedLevel ? TinyItemState::Playing : TinyItemState::Played;
}

}  // namespace

TARSEL_COMPONENT(TinyPanel);

void TinyPanel::Bind(Fields& fields) {
  fields.Bind("_goLocked", _goLocked);
  fields.Bind("_goUnlock", _goUnlock);
  fields.Bind("_listRenderer", _listRenderer);
  fields.Bind("_tinyItemList", _tinyItemList);
  fields.Bind("_tinyOriginHeight", _tinyOriginHeight);
  fields.Bind("_firstEnterGuide", _firstEnterGuide);
  fields.Bind("_guideSpotlight", _guideSpotlight);
  fields.Bind("_rectTop", _rectTop);
  fields.Bind("_rectDetails", _rectDetails);
  fields.Bind("_rectTopNormal", _rectTopNormal);
  fields.Bind("_rectTopFull", _rectTopFull);
  fields.Bind("_rectDetailNormal", _rectDetailNormal);
  fields.Bind("_rectDetailFull", _rectDetailFull);
  fields.Bind("_unlockDes", _unlockDes);
}

void TinyPanel::Init() {
  if (_hasInited) return;
  FitToScreen(*_rectTop, *_rectTopNormal, *_rectTopFull);
  FitToScreen(*_rectDetails, *_rectDetailNormal, *_rectDetailFull);
  const float extraHeight = Screen::Height() - kDesignSize.y;
  // On a screen 2340 high the extra height is 420, so the list gets its original height plus 384;
  // at 1930 or less it is not resized.
  if (extraHeight > kHeightSlack) {
    _tinyItemList->SetSizeDelta({kDesignSize.x, _tinyOriginHeight + extraHeight - kTallListMargin});
  }
  _hasInited = true;
}

void TinyPanel::Refresh() {
  const bool isUnlocked = TinyBoardManager::Progress().TinyUnlcked;
  _goLocked->SetActive(!isUnlocked);
  _goUnlock->SetActive(isUnlocked);
  if (!isUnlocked) {
    _unlockDes->SetText(fmt::format("Play ({}/{}) games to unlock Quest!",
                                    CommonDataManager::Instance().HistoryGameFailNums(),
                                    TinyBoardManager::Instance().UnlockTimes()));
    return;
  }
  ShowLevels();
  ShowFirstVisitGuide();
}

void TinyPanel::ShowLevels() {
  auto& levels = TinyGameMapManager::Instance();
  int& reachedLevel = TinyBoardManager::Progress().CurrentTinyGamePregressLevel;
  // A damaged level must not bar the way to the later ones.
  reachedLevel = levels.FirstPlayableFrom(std::max(reachedLevel, 1));

  const int count = levels.TotalLevelCount();
  std::vector<TinyItemData> items;
  for (int levelId = 1; levelId <= count; ++levelId) {
    items.push_back({levelId, StateOf(levelId, reachedLevel), this});
  }
  _listRenderer->SetData(items);

  // Level ids start at 1 and list indices at 0. Of 100 levels, a focus on 20 locates index 16,
  // which is level 17, while a focus on 92 or later locates index 99. The floor of 0 covers the
  // first levels and an empty list.
  const int focus = levels.CurrentLevelId() != 0 ? levels.CurrentLevelId() : reachedLevel;
  _listRenderer->LocateAt(std::max(focus > count - kLastLevels ? count - 1 : focus - kLeadIn, 0));
}

void TinyPanel::ShowFirstVisitGuide() {
  const TinyGameData& progress = TinyBoardManager::Progress();
  const bool isDue = progress.NeedShowNewHint && progress.IsGuideLevel;
  _firstEnterGuide->SetActive(isDue);
  // Set whether or not the guide is due, so that a later refresh lets the list scroll again; under
  // the guide the measured cell has to stay in place.
  _listRenderer->Scroll()->SetEnabled(!isDue);
  if (!isDue) return;
  FitGuideToFirstLevel();
  YuvEventTrackHelper::Get("show_tinygame_guide").ShowTinygameGuide("Step1").Send();
}

void TinyPanel::FitGuideToFirstLevel() {
  // Taken from the cell itself, so that the cut-out follows the list's layout on any screen.
  const auto items = _listRenderer->Items();
  if (items.empty() || items.front()->Index() != 0) return;
  const Rect tile = items.front()->Object()->WorldRect();
  SceneObject& spotlight = *_guideSpotlight;
  const Vec2 min = spotlight.Parent()->WorldToLocal(tile.Min());
  const Vec2 max = spotlight.Parent()->WorldToLocal(tile.Max());
  spotlight.SetSize(max - min);
  // The local position is that of the pivot: a span from 100 to 400 with a pivot of 0.5 gives 250.
  spotlight.SetLocalPosition(min + (max - min) * spotlight.Pivot());
}

}  // namespace tarsel
