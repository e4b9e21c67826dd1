/*
 * Fills the personal tab from the shared user data and lets the player change the name.
 * `RefreshData` shows three best scores through `ShowBest`, which starts `SetNewDataAtTheEnd` for
 * an entry still marked as new. That routine clears the mark only at the end of the frame, because
 * one record may fill several rows and each row reads the same flag. The name editor is separate:
 * `ConfirmName` writes to the user data and the label directly, without a refresh.
 */
#include "meta/profile/InnerSelfInfo.h"

#include <utf8.h>

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/utils/CommonUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

constexpr int kLongestName = 15;  // characters

// Returns a reference, so writes such as the new name or a cleared `IsNew` reach the shared data.
UserData& User() { return GameManager::Instance().UserData(); }

}  // namespace

TARSEL_COMPONENT(InnerSelfInfo);

void InnerSelfInfo::Bind(Fields& fields) {
  fields.Bind("_texName", _texName);
  fields.Bind("_goEditorNamePanel", _goEditorNamePanel);
  fields.Bind("_btnOpenEditor", _btnOpenEditor);
  fields.Bind("_btnCloseEidtor", _btnCloseEidtor);
  fields.Bind("_btnConfirm", _btnConfirm);
  fields.Bind("_inputNewName", _inputNewName);
  fields.Bind("_historyBestScore", _historyBestScore);
  fields.Bind("_historyBestDate", _historyBestDate);
  fields.Bind("_lastMonthBestScore", _lastMonthBestScore);
  fields.Bind("_lastMonthBestDate", _lastMonthBestDate);
  fields.Bind("_thisMonthBestScore", _thisMonthBestScore);
  fields.Bind("_thisMonthBestDatae", _thisMonthBestDatae);
  fields.Bind("_goNewHistoryBest", _goNewHistoryBest);
  fields.Bind("_goNewThisMonth", _goNewThisMonth);
  fields.Bind("_goNewLastMonth", _goNewLastMonth);
  fields.Bind("_goNodataHistoryBest", _goNodataHistoryBest);
  fields.Bind("_goNodatThisMonth", _goNodatThisMonth);
  fields.Bind("_goNodataLastMonth", _goNodataLastMonth);
  fields.Bind("_daysInGame", _daysInGame);
  fields.Bind("_classicGamePlayed", _classicGamePlayed);
  fields.Bind("_dailyChallengeCompleted", _dailyChallengeCompleted);
  fields.Bind("_commonHintRoot", _commonHintRoot);
  fields.Bind("_layoutGroup", _layoutGroup);
  fields.Bind("_emptyRects", _emptyRects);
  fields.Bind("_layoutBase", _layoutBase);
  fields.Bind("_cardHeights", _cardHeights);
  fields.Bind("_nullStr", _nullStr);
}

void InnerSelfInfo::Start() {
  OnTap(*_btnOpenEditor, this, [this] { OpenEditor(); });
  // Closing this way drops the typed text; the name changes only through `ConfirmName`.
  OnTap(*_btnCloseEidtor, this, [this] { _goEditorNamePanel->SetActive(false); });
  OnTap(*_btnConfirm, this, [this] { ConfirmName(); });
  SpreadCards();
}

// Scales the spacers by the ratio of free heights. With cards of 900 in all, a base of 1500 and a
// list of 1800, the room is 900 against 600, so a spacer of 40 becomes 60. The factor applies to
// the current size, so a second call would stretch the spacers again. `_layoutBase` must be higher
// than the cards, or the ratio has no meaning.
void InnerSelfInfo::SpreadCards() {
  const float room = _layoutGroup->Size().y - _cardHeights;
  const float baseRoom = _layoutBase->Size().y - _cardHeights;
  for (const auto& spacer : _emptyRects) spacer->SetSize(spacer->Size() * Vec2{1, room / baseRoom});
}

void InnerSelfInfo::RefreshData() {
  UserData& user = User();
  _texName->SetText(user.SelfRankData->Name);
  ShowBest(user.HistoryHighestScoreData(), *_historyBestScore, *_historyBestDate,
           *_goNewHistoryBest, *_goNodataHistoryBest);
  ShowBest(user.LastMonthHighestScoreData(), *_lastMonthBestScore, *_lastMonthBestDate,
           *_goNewLastMonth, *_goNodataLastMonth);
  ShowBest(user.ThisMonthHighestScoreData(), *_thisMonthBestScore, *_thisMonthBestDatae,
           *_goNewThisMonth, *_goNodatThisMonth);
  const auto& settings = CommonDataManager::Instance();
  _daysInGame->SetText(std::to_string(settings.HistoryLoginDays()));
  _classicGamePlayed->SetText(std::to_string(settings.HistoryGameFailNums()));
  _dailyChallengeCompleted->SetText(std::to_string(user.ChallengePassedTimes()));
}

// A null `entry` means there is no record: both texts become `_nullStr` and the no-data marker
// shows.
void InnerSelfInfo::ShowBest(const HighestScoreData* entry, Text& score, Text& date,
                             SceneObject& newMarker, SceneObject& noDataMarker) {
  score.SetText(entry ? std::to_string(entry->HighestScore) : _nullStr);
  date.SetText(entry ? CommonUtils::UserInfoDate(entry->Date) : _nullStr);
  noDataMarker.SetActive(!entry);
  const bool isNew = entry && entry->IsNew;
  newMarker.SetActive(isNew);
  // The routine takes a copy, so it doesn't depend on this pointer after the wait.
  if (isNew) StartRoutine(SetNewDataAtTheEnd(*entry));
}

Routine InnerSelfInfo::SetNewDataAtTheEnd(HighestScoreData entry) {
  co_await EndOfFrame();
  for (HighestScoreData& saved : User().HighestScoreDatas) {
    // The date is the key, so all saved entries with that date lose the mark. If two rows showed
    // the same record, the second routine finds it already cleared.
    if (saved.Date == entry.Date) saved.IsNew = false;
  }
  // Shown anew, the markers pulse in step.
  for (const auto& marker : {_goNewHistoryBest, _goNewLastMonth, _goNewThisMonth}) {
    // Switching a hidden marker on here would label an old score as new.
    if (!marker->ActiveSelf()) continue;
    marker->SetActive(false);
    marker->SetActive(true);
  }
}

void InnerSelfInfo::OpenEditor() {
  _goEditorNamePanel->SetActive(true);
  // The editor starts empty, not with the current name, so confirming at once is refused.
  _inputNewName->SetText("");
  _inputNewName->Focus();
  YuvEventTrackHelper::Get("show_change_name_page").Send();
}

void InnerSelfInfo::ConfirmName() {
  const std::string name = _inputNewName->Content();
  // The limit counts code points, not bytes: a name of 15 Chinese characters takes 45 bytes in
  // UTF-8 and still passes. The check for an empty name comes first, and a refused name leaves the
  // editor open for another try.
  if (name.empty() || utf8::distance(name.begin(), name.end()) > kLongestName) {
    WindowUtils::ShowCommonHintPanel(*_commonHintRoot, "Name illegal.");
    return;
  }
  User().SelfRankData->Name = name;
  _texName->SetText(name);
  YuvEventTrackHelper::Get("change_name").With("user_name", name).Send();
  EventLogger::ChangeName();
  _goEditorNamePanel->SetActive(false);
}

}  // namespace tarsel
