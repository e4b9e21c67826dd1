/*
 * Draws one leaderboard row for the list, or for the copy that stands in for the player's row.
 * OnRenderer and SetFakeData both end in Show, which stores the place and whose row it is before
 * ShowPlace and ShowName read them. The two hidden places are static, so one call to SetHideRank
 * concerns every row, but a row follows it only when it is next rendered.
 */
#include "meta/tournament/leaderboard/RankItems.h"

#include <memory>

#include "meta/tournament/RankManager.h"
#include "meta/tournament/dialogs/RenamePanel.h"
#include "meta/tournament/leaderboard/RankPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

void ShowIf(Text& field, bool shown, const std::string& text) {
  field.Object()->SetActive(shown);
  if (shown) field.SetText(text);
}

}  // namespace

TARSEL_COMPONENT(RankItems);

void RankItems::Bind(Fields& fields) {
  fields.Bind("_score", _score);
  fields.Bind("_scoreSelf", _scoreSelf);
  fields.Bind("_nameTop", _nameTop);
  fields.Bind("_nameNormal", _nameNormal);
  fields.Bind("_nameSelf", _nameSelf);
  fields.Bind("_rankNormalIndex", _rankNormalIndex);
  fields.Bind("_rankTop", _rankTop);
  fields.Bind("_rankTops", _rankTops);
  fields.Bind("_rankNormal", _rankNormal);
  fields.Bind("_otherBg", _otherBg);
  fields.Bind("_selfBg", _selfBg);
  fields.Bind("_editName", _editName);
  fields.Bind("_canvasGroup", _canvasGroup);
}

void RankItems::OnCreate() {
  OnTap(*_editName, this, [this] { OpenRenameDialog(); });
}

void RankItems::OnRenderer() {
  const RankData& row = *Data<std::shared_ptr<RankData>>();
  const bool showsBest = RankManager::Instance().IsSelectNormal;
  Show(Index() + 1, row.IsSelf, row.Name, showsBest ? row.BestScore : row.TotalScore);
  // The alpha is set again on each render, so a view that is reused for another place becomes
  // visible again. kNoPlace is -1, which matches no place counted from 1.
  SetCanvasGroup(rank == hideLastRank || rank == hideCurRank ? 0 : 1);
}

void RankItems::SetFakeData(int place, const std::string& name, int scores) {
  Show(place, true, name, scores);
}

void RankItems::RefreshName(const std::string& newName) {
  // The place stays as the last Show left it, so the new name lands in the same field as the old
  // one.
  isSelf = true;
  ShowName(newName);
}

void RankItems::SetCanvasGroup(float value) { _canvasGroup->SetAlpha(value); }

void RankItems::SetHideRank(int lastRank, int curRank) {
  hideLastRank = lastRank;
  hideCurRank = curRank;
}

void RankItems::Show(int place, bool self, const std::string& name, int score) {
  rank = place;
  isSelf = self;
  isRankTop = place <= kLastMedalPlace;
  ShowPlace();
  ShowName(name);
  ShowIf(*_scoreSelf, isSelf, std::to_string(score));
  ShowIf(*_score, !isSelf, std::to_string(score));
  _selfBg->SetActive(isSelf);
  _otherBg->SetActive(!isSelf);
  _editName->Object()->SetActive(isSelf);
}

void RankItems::ShowPlace() {
  _rankTop->SetActive(isRankTop);
  _rankNormal->SetActive(!isRankTop);
  // Picture 0 belongs to place 1. A place beyond the pictures turns them all off.
  for (int i = 0; i < std::ssize(_rankTops); ++i) _rankTops[i]->SetActive(i + 1 == rank);
  _rankNormalIndex->SetText(isRankTop ? "" : std::to_string(rank));
}

void RankItems::ShowName(const std::string& name) {
  const std::string text = isSelf ? name + "(you)" : name;
  // One of the three name fields is shown at a time. The podium comes first, so a player on it
  // uses _nameTop, not _nameSelf.
  const bool onPodium = rank <= kPodiumPlaces;
  ShowIf(*_nameTop, onPodium, text);
  ShowIf(*_nameSelf, !onPodium && isSelf, text);
  ShowIf(*_nameNormal, !onPodium && !isSelf, text);
}

void RankItems::OpenRenameDialog() {
  // The row finds its window through its parents, so this works only while it sits inside a
  // RankPanel.
  const Ref<RankPanel> window = Object()->GetComponentInParent<RankPanel>();
  const Ref<SceneObject> root = window->Object()->Find("EditNameRoot");
  WindowUtils::ShowRenamePanel(*root).SetRankPanel(this);
}

}  // namespace tarsel
