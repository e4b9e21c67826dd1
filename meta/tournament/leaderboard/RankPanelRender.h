#pragma once

#include <string>

#include "meta/tournament/leaderboard/RankPanel.h"

namespace tarsel {

class RankItems;
class RecyclingList;

/// Drives the leaderboard's list: its data, its position, and the roll from the place of the last
/// visit to the current one.
class RankPanelRender : public Component {
 public:
  /// Shows a list at the place of the last visit. An empty `from` sends no event.
  void Switcher(RankPanel::ListType listType, bool& isUp, const std::string& from);
  Routine PlayRankChangeAnim();
  /// Reads the places and the player's score anew.
  void UpdateTempData(RankPanel::ListType listType);

 private:
  void Bind(Fields& fields) override;
  void LateUpdate() override;
  void OnDestroy() override;

  static void YuvBehaviorEvent(RankPanel::ListType listType, const std::string& from);
  /// The row at the top of the view when `place` is about in its middle.
  int TopRowFor(int place) const;
  Vec2 PositionOf(int place) const;
  void LiftOwnRow();
  /// Returns how long it takes.
  float StartRoll();
  void LowerOwnRow();

  Ref<RecyclingList> _testRender;
  Ref<RankItems> _fakeRankItem;
  Ref<Animator> _scaleAnimator;
  int _lastEnterRank = 0;
  int _curRank = 0;
  int _sorces = 0;
  bool _isRolling = false;
};

}  // namespace tarsel
