/*
 * Declares the window that owns the leaderboard's tabs, countdown and exits, and leaves the rows
 * to RankPanelRender. SetFrom records where the player came from, which Start uses for its event
 * and the play and close buttons use to choose their way out.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/time/TimeSpan.h"

namespace tarsel {

class Animator;
class Button;
class MainPanel;
class RankPanelRender;
class Text;

/// The leaderboard window, opened from the home screen or after a lost game.
class RankPanel : public Component {
 public:
  // NormalBest shows best scores and TotalBest total scores.
  enum class ListType { NormalBest = 0, TotalBest = 1 };

  /// `mainPanel` may be null.
  void SetFrom(bool isFromHome, MainPanel* mainPanel);
  /// Redraws the countdown.
  void TimeCount();

 private:
  using Action = std::function<void()>;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  // On a later visit both actions run at once, in this order. On the first visit only firstOpen
  // runs, after the guide.
  void FristInit(const Action& firstOpen, const Action& onRevisit);
  void SetClickEvent();
  static void YuvBehaviorOnInit();

  void RefreshTotalList(const std::string& from, Action onAnimEnd);
  void RefreshBestList();
  // Runs `onAnimEnd` after the roll, or without one if the place is unchanged; it must not be
  // empty.
  void ShowList(ListType listType, const std::string& from, Action onAnimEnd);
  void UpdateAnimPanel(bool isUp);
  Routine PlayTopAndRankChangeAni(bool isUp, Action onEnd);
  Routine PlayTopLightAnim();

  void OnClickBestButton();
  void OnClickTotalButton();
  void SelectList(ListType listType);
  void SetSelectTabAnimation();
  void selectAni(SceneObject& select, SceneObject& unselect) const;
  void OnClickPlayButton();
  void ReplayLostGame();
  void OnClickClose();

  Ref<Button> _btnClose;
  Ref<Button> _playBtn;
  Ref<Button> _selectBest;
  Ref<Button> _selectTotal;
  Ref<Text> _txtTimeCount;
  Ref<SceneObject> _bestRedHint;
  Ref<SceneObject> _guideRoot;
  ListType _listType = ListType::TotalBest;
  // The time left until the tournament ends, as last read by TimeCount.
  TimeSpan lastTime;
  // The bars' shares of the screen height, and the list's height on the shortest screen.
  float _topRate = 0;
  float _bottomRate = 0;
  float _originScrollHeight = 0;
  Ref<SceneObject> _top;
  Ref<SceneObject> _bottom;
  Ref<SceneObject> scroll;
  Ref<SceneObject> _animationMask;
  Ref<Animator> _lightAnimator;
  Ref<SceneObject> _starsGo;
  Ref<SceneObject> _topAnimation;
  Ref<SceneObject> _topNormal;
  Ref<RankPanelRender> _rankPanelRender;
  Ref<MainPanel> _mainPanel;
  bool _isFromHome = true;
  bool isClose = false;
  // The game launch started from the play button, kept so that the next tap can stop it.
  RoutineHandle _videoCoroutine;
  Ref<SceneObject> _transSelectBar;
  Ref<SceneObject> _totalSelect;
  Ref<SceneObject> _normalSelect;
  // Seconds that the selection bar and the tabs' cross-fade take.
  float _aniDuring = 0.25f;
};

}  // namespace tarsel
