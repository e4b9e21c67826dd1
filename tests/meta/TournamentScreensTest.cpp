/*
 * Drives the leaderboard, the tournament results and the player's profile by tapping named objects
 * and reading what the screen shows. The leaderboard tests launch the game, unlock the tournament
 * directly and, where a certain place matters, set the player's scores. The profile tests write
 * records, medals and badges into the saved data before they open the awards tab. Visible texts
 * are then compared with the saved data and the reported events. Since the panels animate, a test
 * has to wait for a panel and for the roll of its list before it goes on.
 */
#include <fmt/core.h>

#include "meta/tournament/leaderboard/RankItems.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/home/HomeManager.h"
#include "screens/home/MainPanel.h"
#include "support/PuzzleMoves.h"
#include "support/TournamentFixture.h"

namespace tarsel {
namespace {

class LeaderboardTest : public TournamentFixture {
 protected:
  // The tournament is unlocked behind the back of the main panel, so its rank button has to be
  // refreshed by hand. With guideSeen false, the next opening starts with the guide.
  void LaunchIntoTournament(bool guideSeen = true) {
    LaunchToHome();
    Unlock();
    Settings().SetFirstShowRankPanel(guideSeen);
    Scenes::FindComponent<MainPanel>()->RefreshRankBtn();
  }
  void Open() {
    Tap("btnPlayGame");
    WaitFor("RankPanel");
    WaitForRoll();
  }
  void Close() {
    Tap("RankPanel/_btnClose");
    WaitUntil([&] { return !IsShown("RankPanel"); });
  }
  void WaitForRoll() {
    // The mask needs a moment to appear. Without these frames the wait could end before the roll
    // has begun.
    Frames(2);
    WaitUntil([&] { return !IsShown("_animationMask"); });
  }
  /// The player's row, which must be visible and within reach.
  RankItems& OwnRow() {
    for (ListItem* row : Find("_testRender")->GetComponent<RecyclingList>()->Items()) {
      // A row that is not fully opaque does not count, even if it carries the player's background.
      const bool visible = row->GetComponent<Group>()->Alpha() == 1;
      if (visible && row->Object()->Find("_selfBg")->ActiveSelf())
        return dynamic_cast<RankItems&>(*row);
    }
    throw std::runtime_error("the player's row is not in view");
  }
  std::vector<std::string> OwnRowTexts() {
    std::vector<std::string> texts;
    // The texts come in the order place, name, score, and a test below takes the last one as the
    // score.
    for (const Text* text : OwnRow().Object()->GetComponentsInChildren<Text>())
      texts.push_back(text->PlainText());
    return texts;
  }
};

TEST_F(LeaderboardTest, TheFirstVisitShowsTheGuideAndThenRollsUpFromTheBottom) {
  LaunchIntoTournament(false);
  Score(50'000, 0);
  const size_t rows = Tournament().CurRankTotalList.size();
  Tap("btnPlayGame");
  for (int page = 0; page < 3; ++page) {
    Tap("nextBtn");
    // page / 2 gives 0, 0 and 1, so the total list may be reported only after the third tap has
    // ended the guide.
    EXPECT_EQ(services.events.Count("show_total_score_rank"), page / 2);
  }
  EXPECT_TRUE(IsShown("_topAnimation"));
  EXPECT_FALSE(CanTap(Find("_playBtn")));
  // The roll moves a copy of the player's row. In every frame that shows it, the copy has to lie
  // inside the viewport, and it has to end within one unit of the real row.
  const SceneObject* copy = Find("_fakeRankItem");
  while (IsShown("_animationMask")) {
    Frames();
    if (copy->GetComponent<Group>()->Alpha() > 0)
      ASSERT_TRUE(Find("viewport")->ContainsPoint(copy->Position()));
  }

  EXPECT_NEAR(copy->Position().y, OwnRow().Object()->Position().y, 1);
  EXPECT_THAT(OwnRowTexts(), testing::ElementsAre("1", Player().Name + "(you)", "50000"));
  EXPECT_EQ(TextOf("_txtTimeCount"), "6D  13H");
  EXPECT_EQ(Tournament().LastEnterTotalRank(), 1);
  EXPECT_EQ(services.events.Last("enter_rank")["from"], "icon");
  EXPECT_EQ(services.events.Last("show_rank_guide")["show_times"], "1");
  // The list includes the player, who is not a robot.
  EXPECT_EQ(services.events.Last("show_total_score_rank")["robot_nums"], std::to_string(rows - 1));
  EXPECT_EQ(services.events.Count("change_rank"), 0);

  Close();
  EXPECT_EQ(HomeManager::Instance().CurPanel(), HomePanel::Main);
  // On the second visit neither the guide nor the roll may come back.
  Tap("btnPlayGame");
  WaitFor("_topNormal");
  Frames(2);
  EXPECT_FALSE(IsShown("nextBtn") || IsShown("_animationMask"));
}

TEST_F(LeaderboardTest, AFallIsReportedAndTheBestTabClearsItsRedPoints) {
  LaunchIntoTournament();
  Score(1500, 1400);
  // These places stand for an earlier visit. The reported change is old minus new, so a fall from
  // 3rd to 10th would give 3 - 10 = -7.
  Tournament().SetLastEnterTotalRank(3);
  Tournament().SetLastEnterBestRank(100);  // beyond the end of today's list
  Open();
  EXPECT_TRUE(IsShown("_topNormal"));
  EXPECT_EQ(OwnRow().Rank(), Tournament().CurTotalRank());
  EXPECT_EQ(services.events.Last("change_rank")["total_rank_change_nums"],
            std::to_string(3 - Tournament().CurTotalRank()));

  EXPECT_TRUE(IsShown("_bestRedHint"));
  // The second tap hits the tab that is already selected and must not be reported as another view.
  for (int tap = 0; tap < 2; ++tap) {
    Tap("_selectBest");
    WaitForRoll();
  }
  EXPECT_FALSE(IsShown("_bestRedHint") || IsShown("rankChangedRedPoint"));
  EXPECT_FALSE(Tournament().BestRnakChanged());
  EXPECT_EQ(OwnRowTexts().back(), "1400");
  EXPECT_EQ(services.events.Count("show_max_score_rank"), 1);

  Tap("_playBtn");
  WaitForHand(*this);
  EXPECT_EQ(services.events.Last("start_normal_game")["from"], "rank");
}

TEST_F(LeaderboardTest, RenamingMasksWordsAndDrawsMarkupLiterally) {
  LaunchIntoTournament();
  Open();
  const std::string before = Player().Name;
  // Closing the editor drops the typed text; only confirming saves it.
  Tap(OwnRow().Object()->Find("_editName"));
  Type("nameField", "Nobody");
  Tap("closeName");
  EXPECT_EQ(Player().Name, before);

  Tap(OwnRow().Object()->Find("_editName"));
  // Five letters and one Chinese character turn into six asterisks. The tag stays part of the name
  // and has to appear in the row as plain characters.
  Type("nameField", "<size=900>Bitch好");
  Tap("confirmName");
  EXPECT_EQ(Player().Name, "<size=900>******");
  EXPECT_THAT(OwnRowTexts(), testing::Contains("<size=900>******(you)"));
}

TEST_F(LeaderboardTest, AfterALostGamePlayRestartsAndCloseGoesHome) {
  LaunchIntoTournament();
  Score(9000, 0);
  StartNormalGame(*this);
  // Sets the lost state directly and then opens the leaderboard from the result. It is used twice,
  // because playing again and closing lead to different places.
  const auto loseAndOpen = [&] {
    GameplayManager::Instance().SetGameplayState(GameplayState::GameOver);
    WaitFor("_rankEnterBtn");
    Tap("_rankEnterBtn");
    WaitFor("RankPanel");
    WaitForRoll();
  };
  loseAndOpen();
  EXPECT_EQ(services.events.Last("enter_rank")["from"], "normal_game_fail");
  Tap("_playBtn");
  WaitUntil([&] { return !IsShown("RankPanel"); });
  EXPECT_FALSE(IsShown("Game Over Panel"));
  EXPECT_EQ(GameplayManager::Instance().GameplayState(), GameplayState::GameStart);

  loseAndOpen();
  Tap("RankPanel/_btnClose");
  WaitFor("HomePanel");
}

TEST_F(LeaderboardTest, ADoubleTapOnTheResultGrantsItsMedalOnce) {
  LaunchIntoTournament();
  // Index 3 is the fourth row. Ties go to the player, so an equal total gives 4th place and a
  // copper medal.
  Score(Tournament().CurRankTotalList[3]->TotalScore, 0);
  SkipHours(7 * 24);
  WaitFor("haveMedal");
  EXPECT_EQ(TextOf("orderText"), "4th");
  EXPECT_TRUE(Heard("get_rank_award"));
  Tap("okBtn");
  // The first tap has already granted the medal and drawn the next robots. A second tap on the
  // same spot must not add another medal or draw again, which the saved text would reveal.
  const std::string robots = Settings().RobotDatas();
  TapAt(Find("okBtn")->Position());
  Wait(1s);
  EXPECT_FALSE(IsShown("TournamentsCompletedPanel"));
  EXPECT_EQ(User().AwardsDatas[static_cast<int>(AwardType::TotalCopper)].Count, 1);
  EXPECT_EQ(Settings().RobotDatas(), robots);
}

TEST_F(LeaderboardTest, AResultWithoutAMedalStillStartsTheNextTournament) {
  LaunchIntoTournament();
  // Without any score the player ends below 10th place, the last one that earns a medal.
  SkipHours(7 * 24);
  WaitFor("notHaveMedal");
  EXPECT_THAT(TextOf("totalPlace/value"),
              testing::StartsWith(std::to_string(Tournament().CurTotalRank())));
  EXPECT_EQ(services.events.Count("show_no_medal_result"), 1);
  Tap("okBtn_nohave");
  EXPECT_EQ(Tournament().CurRankState(), RankState::Active);
  EXPECT_FALSE(Settings().NeedShowAwardRedPoint());

  // Opens the award panel directly, independent of the result above, to check that confirming
  // closes it.
  WindowUtils::ShowGetRankAwardPanel(*Find("transRankRoot"), Scenes::FindComponent<MainPanel>());
  Tap("_confirm");
  Frames();
  EXPECT_FALSE(IsShown("GetRankAwardPanel"));
}

class ProfileTest : public TournamentFixture {};

TEST_F(ProfileTest, RecordsAreShownAsNewOnlyOnce) {
  LaunchToHome();
  // This single record, flagged as new, is the best both of all time and of this month. Last month
  // has none, which the event reports as score 0 and date null.
  User().HighestScoreDatas = {{DateTime(2024, 6, 3), 2480, true}};
  Settings().SetHistoryGameFailNums(12);
  Tap("tabBtnAward");
  EXPECT_EQ(TextOf("allTime/score"), "2480");
  EXPECT_EQ(TextOf("thisMonth/date"), "June 3");
  EXPECT_EQ(TextOf("games/value"), "12");
  EXPECT_TRUE(IsShown("allTime/new") && IsShown("thisMonth/new") && IsShown("lastMonth/noData"));
  EXPECT_EQ(services.events.Last("show_personal_data_page").Own(),
            fmt::format("from=awards user_name={} this_month_highest_score=2480 "
                        "last_month_highest_score=0 highest_score_reach_date=6月3日 "
                        "this_month_reach_date=6月3日 last_month_reach_date=null "
                        "max_continue_clear=0 max_multiple_clear=0",
                        Player().Name));

  // Going to the other tab and back counts as a second look, so the record is no longer marked as
  // new.
  Tap("_btnAward");
  Tap("_btnSelfInfo");
  EXPECT_FALSE(IsShown("allTime/new"));
  EXPECT_EQ(services.events.Last("show_personal_data_page")["from"], "selfinfo_tab");
}

TEST_F(ProfileTest, ANameHasOneToFifteenCharactersAndIsDrawnLiterally) {
  LaunchToHome();
  Tap("tabBtnAward");
  Tap("_btnOpenEditor");
  EXPECT_FALSE(CanTap(Find("tabBtnMain")));
  // Zero and 16 characters lie just outside the limits. The wait at the end lets the first message
  // vanish, or it could satisfy the check for the second name.
  for (const char* illegal : {"", "sixteen letters!"}) {
    Type("nameField", illegal);
    Tap("confirmName");
    EXPECT_TRUE(ShowsText("Name illegal."));
    Wait(2.1s);
  }
  // Eight characters of tag and seven letters make exactly 15. The accented letters take more than
  // one byte each in UTF-8, so the limit has to count characters.
  const std::string name = "<size=9>ÅÄÖåäöé";
  Type("nameField", name);
  Tap("confirmName");
  EXPECT_FALSE(IsShown("nameField"));
  EXPECT_EQ(Player().Name, name);
  EXPECT_EQ(TextOf("_texName"), name);
  EXPECT_EQ(services.events.Count("change_name"), 1);
}

TEST_F(ProfileTest, OpeningATabClearsItsBadgeAndReportsItOnce) {
  LaunchToHome();
  Settings().SetNeedShowTropyRedPoint(true);
  Settings().SetNeedShowAwardRedPoint(true);
  // Index 0 counts the golds of the total list and index 7 the coppers of the best list. Only the
  // latter are marked as new.
  User().AwardsDatas[0].Count = 2;
  User().AwardsDatas[7] = {7, 3, true};
  Tap("tabBtnAward");
  EXPECT_TRUE(IsShown("_trophyRedpoint") && IsShown("_awardRedPoint"));

  for (const char* tab : {"_btnTrophy", "_btnTrophy", "_btnAward", "_btnAward"}) Tap(tab);
  EXPECT_FALSE(IsShown("_trophyRedpoint") || IsShown("_awardRedPoint") ||
               IsShown("tabBtnAward/redPoint"));
  EXPECT_FALSE(Settings().NeedShowTropyRedPoint() || Settings().NeedShowAwardRedPoint());
  EXPECT_EQ(services.events.Count("show_dailychallenge_trophy_page"), 1);
  EXPECT_EQ(services.events.Last("show_dailychallenge_trophy_page")["this_month_trophy_progress"],
            "0/30");
  EXPECT_EQ(services.events.Last("show_rank_trophy_page").Own(),
            "total_score_rank_trophy=2gold_0silver_0bronze_0copper "
            "max_score_rank_trophy=0gold_0silver_0bronze_3copper");
  EXPECT_EQ(TextOf("bestCopper/_num"), "x3");
  // The hint stays visible during this visit, although the flag behind it is already cleared in
  // the saved data.
  EXPECT_TRUE(IsShown("bestCopper/_newHint"));
  EXPECT_FALSE(IsShown("totalGold/_newHint") || IsShown("bestGold/_medal"));
  EXPECT_FALSE(User().AwardsDatas[7].IsNew);
}

}  // namespace
}  // namespace tarsel
