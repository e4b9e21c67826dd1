#pragma once

#include <string>
#include <vector>

#include "platform/ui/RecyclingList.h"

namespace tarsel {

class Button;
class Group;
class Text;

/// One row of the leaderboard, or the copy of the player's row that travels during a roll.
class RankItems : public ListItem {
 public:
  static constexpr int kNoPlace = -1;

  /// The place, from 1.
  int Rank() const { return rank; }

  /// Shows the player at that place.
  void SetFakeData(int place, const std::string& name, int scores);
  /// Shows the player's new name.
  void RefreshName(const std::string& newName);
  void SetCanvasGroup(float value);
  /// Rows that come into view at either place stay invisible.
  static void SetHideRank(int lastRank, int curRank);

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnRenderer() override;

  void Show(int place, bool self, const std::string& name, int score);
  void ShowPlace();
  void ShowName(const std::string& name);
  void OpenRenameDialog();

  static inline int hideLastRank = kNoPlace;
  static inline int hideCurRank = kNoPlace;

  Ref<Text> _score;
  Ref<Text> _scoreSelf;
  Ref<Text> _nameTop;
  Ref<Text> _nameNormal;
  Ref<Text> _nameSelf;
  Ref<Text> _rankNormalIndex;
  Ref<SceneObject> _rankTop;
  std::vector<Ref<SceneObject>> _rankTops;
  Ref<SceneObject> _rankNormal;
  Ref<SceneObject> _otherBg;
  Ref<SceneObject> _selfBg;
  Ref<Button> _editName;
  Ref<Group> _canvasGroup;
  bool isSelf = false;
  bool isRankTop = false;
  int rank = 0;
};

}  // namespace tarsel
