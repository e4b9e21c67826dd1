/*
 * Wires a panel of buttons, toggles and number fields to the live game, so that a tester can
 * change scores, unlocks, ads and the clock. Start runs one SetUp method per group of controls,
 * which fills in present values and subscribes the handlers. Handlers that depend on a running
 * game mostly check its state when tapped, since it may have changed after set-up. Those that
 * finish a game go through EndGame, which closes the panel, sets a score if there is one and then
 * moves the gameplay to GameOver.
 */
#include "devtools/DebugPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "ads_analytics/ads/AdUnitID.h"
#include "ads_analytics/mediation/MediationBannerHelper.h"
#include "ads_analytics/mediation/MediationInterstitialHelper.h"
#include "ads_analytics/mediation/MediationRewardedVideoHelper.h"
#include "backend/config/PelkConfigCache.h"
#include "backend/user/PelkUserInfoCache.h"
#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimerService.h"
#include "devtools/Clipboard.h"
#include "devtools/LogConsole.h"
#include "devtools/NumberInput.h"
#include "meta/tournament/RankManager.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/home/MainPanel.h"
#include "screens/widgets/ButtonClick.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {
namespace {

constexpr int kPropGift = 5;

UserData& User() { return GameManager::Instance().UserData(); }
CommonDataManager& Settings() { return CommonDataManager::Instance(); }

/// The state changes a moment before its scene is there.
bool IsPlaying(GameState state) {
  return GameManager::Instance().GameState() == state && GameplayManager::Existing();
}

// The tiny game is left out on purpose of the check; LogAdsAndGame, which also accepts that state,
// tests for it separately.
bool IsPlayingForPoints() {
  return IsPlaying(GameState::Gameplay) || IsPlaying(GameState::Challenge);
}

// The complaint is logged here, so a caller only has to stop when nothing comes back.
std::optional<int> ReadIntegerOrComplain(const std::string& text) {
  const std::optional<int> number = ReadTyped<int>(text);
  if (!number) Log::Error("Input Illegal");
  return number;
}

void ShowConsole() {
  if (auto* console = Scenes::FindComponent<LogConsole>()) console->Show();
}

void LogReadiness(const char* kind, MediationAdFacade& ads, const std::string& unit) {
  Log::Info("{}:{}", kind, ads.IsReady(unit) ? "True" : "False");
}

void LogAdsAndGame() {
  // The last step needs a GameplayManager, so outside a running game the tap neither logs anything
  // nor opens the console.
  if (!IsPlayingForPoints() && !IsPlaying(GameState::TinyGame)) return;
  LogReadiness("Banner", MediationBannerHelper::Instance(), AdUnitID::BannerAdUnitID());
  LogReadiness("RewardedVideo", MediationRewardedVideoHelper::Instance(),
               AdUnitID::RewardedVideoAdUnitID());
  LogReadiness("InterstitialAd", MediationInterstitialHelper::Instance(),
               AdUnitID::InterstitialAdUnitID());
  ShowConsole();
  GameplayManager::Instance().LogGameState();
}

void GiveProps() {
  ScoreManager::Instance().AddRotateCoins(kPropGift);
  ScoreManager::Instance().AddUndoCoins(kPropGift);
  ScoreManager::Instance().AddBonusBlockCoins(kPropGift);
}

void UnlockChallenge() {
  if (Settings().IsDailyChallengeUnlocked()) return;
  if (GameManager::Instance().GameState() == GameState::Home) {
    // No game is running at home, so the flag and the matching high score are written directly.
    Settings().SetIsDailyChallengeUnlocked(true);
    User().HighestScore = GameConst::ScoreOfUnlockChallenge;
    User().UpdateHighestScoreDatas();
  } else if (GameplayManager::Existing()) {
    // During a game only the current score is moved to the threshold; the unlocked flag is not set
    // here.
    ScoreManager::Instance().SetCurrentScore(GameConst::ScoreOfUnlockChallenge);
  }
}

void UnlockQuest() {
  // The threshold is lowered before CheckUnlock runs, so that a check reading it already finds
  // zero.
  PelkConfigCache::Instance().RemoteConfig().misc_config.tiny_game_unlock_settle_times = 0;
  TinyBoardManager::Instance().CheckUnlock();
}

void OpenAllQuestLevels() {
  TinyGameData& quest = User().TinyGameData;
  quest.CurrentTinyGamePregressLevel = TinyGameMapManager::Instance().TotalLevelCount();
  quest.IsGuideLevel = false;
  quest.NeedShowNewHint = false;
}

void WinEveryDayOfMonth(const DailyChallengeItemData& played) {
  const GameManager& controller = GameManager::Instance();
  for (int day = 1; day <= DateTime::DaysInMonth(played.Year(), played.Month()); ++day) {
    // Dates are counted from the day being played: if that is the 10th, day 1 adds -9 days and day
    // 31 adds 21, so the loop stays within the month and includes the played day itself.
    const DateTime date = played.DailyDateTime.AddDays(day - played.Day());
    auto item = controller.FindChallengeItemDataByDate(date);
    // A day without an item gets a new one, which also joins the user's list, so no day of the
    // month is skipped.
    if (!item) {
      item = controller.GenerateDailyChallengeItemData(date);
      User().DailyChallengeItemsData.push_back(item);
    }
    item->GameData->CurrentScore = GameConst::ScoreOfChallengeGoal;
    item->ChallengeData.HasReachedGoal = true;
  }
}

}  // namespace

TARSEL_COMPONENT(DebugPanel);

// Start and the SetUp methods dereference these controls without a check, so binding has to come
// first. The keys are plain text, and the compiler will not notice one that no longer matches.
void DebugPanel::Bind(Fields& fields) {
  fields.Bind("enableAdsToggle", enableAdsToggle);
  fields.Bind("UserIdText", UserIdText);
  fields.Bind("AppVersionText", AppVersionText);
  fields.Bind("inputIntervalTime", inputIntervalTime);
  fields.Bind("inputScore", inputScore);
  fields.Bind("inputPlusSecond", inputPlusSecond);
  fields.Bind("time", time);
  fields.Bind("close", close);
  fields.Bind("copyClipboard", copyClipboard);
  fields.Bind("completeDailyChallenge", completeDailyChallenge);
  fields.Bind("newHighestScore", newHighestScore);
  fields.Bind("loseCurrentGame", loseCurrentGame);
  fields.Bind("completeMonthChallenge", completeMonthChallenge);
  fields.Bind("unlockDailyChallenge", unlockDailyChallenge);
  fields.Bind("UnlockTinyGame", UnlockTinyGame);
  fields.Bind("UnlockTinyGameAllLevel", UnlockTinyGameAllLevel);
  fields.Bind("showConsole", showConsole);
  fields.Bind("logGameState", logGameState);
  fields.Bind("addProps", addProps);
  fields.Bind("localAdsButton", localAdsButton);
  fields.Bind("finishGameBtn", finishGameBtn);
  fields.Bind("getRankAward", getRankAward);
  fields.Bind("userLtvTMP", userLtvTMP);
  fields.Bind("userEcpmInput", userEcpmInput);
  fields.Bind("finishGameScore", finishGameScore);
  fields.Bind("rankFirstLogin", rankFirstLogin);
  fields.Bind("rankOnline15M", rankOnline15M);
  fields.Bind("rankLeaveFor4H", rankLeaveFor4H);
}

void DebugPanel::Start() {
  OnTap(*close, this, [this] { Close(); });
  SetUpDeviceControls();
  SetUpGameControls();
  SetUpUnlockControls();
  SetUpAdControls();
  SetUpTournamentControls();
}

void DebugPanel::Close() {
  Object()->SetActive(false);
  Destroy(Object());
}

void DebugPanel::SetUpDeviceControls() {
  // Kept in a member because the copy handler runs later. A missing id becomes an empty string,
  // which leaves the label without a value and makes the copy button do nothing.
  userId = PelkUserInfoCache::Instance().CurrentUser().user_id.value_or("");
  UserIdText->SetText("UserId:" + userId);
  AppVersionText->SetText("Version:" + Host::Current().AppVersion());
  OnTap(*copyClipboard, this, [this] {
    if (!userId.empty()) Clipboard::CopyClipboard(userId);
  });
  showConsole->onClick.Subscribe(this, ShowConsole);
  logGameState->onClick.Subscribe(this, LogAdsAndGame);

  ShowTime();
  inputPlusSecond->onSubmit.Subscribe(this, [this](const std::string& text) {
    const std::optional<int> seconds = ReadIntegerOrComplain(text);
    if (!seconds) return;
    // Offsets add up: submitting 60 twice moves the clock by two minutes, and a negative number
    // moves it back. A leading plus sign is refused, because std::from_chars does not accept one.
    TimerService::Instance().DebugOffset += TimeSpan::FromSeconds(*seconds);
    // The label does not tick by itself; it is written at set-up and after each accepted offset.
    ShowTime();
  });
}

void DebugPanel::ShowTime() {
  time->SetText(TimerService::Instance().UtcNow().ToLocalTime().ToString("MM/dd/yyyy HH:mm"));
}

void DebugPanel::SetUpGameControls() {
  // Decided once, when the panel starts: without a game for points at that moment the score field
  // is neither filled nor subscribed.
  if (IsPlayingForPoints()) {
    inputScore->SetText(std::to_string(ScoreManager::Instance().CurrentScore()));
    OnNumberSubmitted<int>(*inputScore, this, [](int score) {
      // A negative entry counts as zero, so -5 sets the score to 0.
      ScoreManager::Instance().SetCurrentScore(std::max(score, 0));
    });
  }
  // Formatting with fmt gives the shortest text that reads back as the same float, so submitting
  // the field unchanged keeps the interval as it was.
  inputIntervalTime->SetText(fmt::format("{}", DraggableSlotManager::Instance().RotateInterval));
  OnNumberSubmitted<float>(*inputIntervalTime, this, [](float seconds) {
    DraggableSlotManager::Instance().RotateInterval = seconds;
  });

  OnTap(*addProps, this, GiveProps);
  OnTap(*newHighestScore, this, [this] {
    // A high score of 500 ends the game at 501. Capping before adding avoids overflow: a high
    // score of INT_MAX gives INT_MAX again.
    if (IsPlaying(GameState::Gameplay)) EndGame(std::min(User().HighestScore, INT_MAX - 1) + 1);
  });
  OnTap(*loseCurrentGame, this, [this] {
    // Without a score the game ends at whatever the player has reached.
    if (IsPlayingForPoints()) EndGame(std::nullopt);
  });
  OnTap(*completeDailyChallenge, this, [this] {
    if (IsPlaying(GameState::Challenge)) EndGame(GameConst::ScoreOfChallengeGoal);
  });
  OnTap(*completeMonthChallenge, this, [this] { CompleteMonth(); });
  finishGameBtn->onClick.Subscribe(this, [this] { FinishAtTypedScore(); });
}

void DebugPanel::EndGame(std::optional<int> score) {
  Close();
  // The score is set before the state changes, so that whatever reacts to GameOver finds the new
  // one. Nothing after Close uses a member of the panel.
  if (score) ScoreManager::Instance().SetCurrentScore(*score);
  GameplayManager::Instance().SetGameplayState(GameplayState::GameOver);
}

void DebugPanel::FinishAtTypedScore() {
  // The state is tested before the text is read, so a bad entry is only complained about while an
  // ordinary game is running.
  if (!IsPlaying(GameState::Gameplay)) return;
  if (const auto score = ReadIntegerOrComplain(finishGameScore->Content())) EndGame(score);
}

void DebugPanel::CompleteMonth() {
  if (!IsPlaying(GameState::Challenge)) return;
  // The current item is dereferenced unchecked, relying on the challenge state tested above. The
  // whole month is marked before the running game ends, and that game keeps its own current score.
  WinEveryDayOfMonth(*GameManager::Instance().CurrentDailyChallengeItemData());
  Settings().SetNeedShowTropyRedPoint(true);
  EndGame(std::nullopt);
}

void DebugPanel::SetUpUnlockControls() {
  unlockDailyChallenge->onClick.Subscribe(this, UnlockChallenge);
  UnlockTinyGame->onClick.Subscribe(this, UnlockQuest);
  UnlockTinyGameAllLevel->onClick.Subscribe(this, OpenAllQuestLevels);
}

void DebugPanel::SetUpAdControls() {
  // Set before the handler is subscribed, so showing the stored value cannot write it back.
  enableAdsToggle->SetIsOn(Settings().EnableAds());
  enableAdsToggle->onValueChanged.Subscribe(this, [](bool on) { Settings().SetEnableAds(on); });
  localAdsButton->onClick.Subscribe(this,
                                    [] { WindowUtils::ShowLocalAdsDialog("debug", "debug"); });

  const std::string revenue = fmt::format("{}", Settings().LifetimeRevenue());
  userLtvTMP->SetText("ecpm:" + revenue);
  userEcpmInput->SetText(revenue);
  // Text such as "inf" parses as a double but is dropped by ReadTyped, so only finite revenue is
  // stored from here.
  OnNumberSubmitted<double>(*userEcpmInput, this,
                            [](double value) { Settings().SetLifetimeRevenue(value); });
}

void DebugPanel::SetUpTournamentControls() {
  const auto refreshOnTap = [this](Button& button, RankRefreshPoint point) {
    // Only the point is captured, by value, because the handler runs long after this helper's
    // parameters are gone.
    button.onClick.Subscribe(this, [point] { RankManager::Instance().RefreshRankDatas(point); });
  };
  refreshOnTap(*rankFirstLogin, RankRefreshPoint::FirstEnter);
  refreshOnTap(*rankOnline15M, RankRefreshPoint::OnlineFor15M);
  refreshOnTap(*rankLeaveFor4H, RankRefreshPoint::LeaveFor4H);
  getRankAward->onClick.Subscribe(this, [this] { ShowTournamentResult(); });
}

void DebugPanel::ShowTournamentResult() {
  SceneObject* root = Scenes::FindObject("transRankRoot");
  auto* mainPanel = Scenes::FindComponent<MainPanel>();
  // The result needs both the root object and the main panel; if either is absent, the tap does
  // nothing and this panel stays open.
  if (!root || !mainPanel) return;
  const RankManager& tournament = RankManager::Instance();
  WindowUtils::ShowTournamentsCompletedPanel(*root, mainPanel, tournament.CurTotalRank(),
                                             tournament.CurBestRank());
  Close();
}

}  // namespace tarsel
