#pragma once

#include "backend/account/AccountRecords.h"
#include "backend/bonus/BonusRecords.h"
#include "backend/events/GameEventRecords.h"
#include "backend/feedback/FeedbackRecords.h"
#include "backend/login/LoginRecords.h"
#include "backend/request/NetworkError.h"
#include "backend/request/PelkAPIBaseHelper.h"
#include "backend/userdata/UserDataRecords.h"
#include "backend/wallet/WalletRecords.h"

namespace tarsel {

/// Every operation of the backend. Each returns at once and ends, in a later frame, in one of its
/// callbacks. A reply reaches the caches before `onSuccess`; a failure leaves them alone.
class Client {
 public:
  /// What `SetClientName` configures. The game sets up `PelkAPIBaseHelper` directly instead.
  static inline PelkAPIBaseInfo baseInfo;
  static void SetClientName(const std::string& clientName);

  /// Fetches the advertising identifier, signs in, and replaces the cached user and configuration.
  static void Login(const std::string& custom_group,
                    const RequestSuccess<LoginAPOutput>& onSuccess = {},
                    const RequestFail& onFail = {});
  static void LoginAfterFetchDeviceInfo(const std::string& custom_group,
                                        const RequestSuccess<LoginAPOutput>& onSuccess = {},
                                        const RequestFail& onFail = {});

  // The account.
  static void PostAppsflyerInfo(const NullableString& appflyerInfo,
                                const RequestSuccess<AppflyerAPOutput>& onSuccess = {},
                                const RequestFail& onFail = {});
  /// This and the next two change the cached user at once, even if the request then fails.
  static void UpdateUserName(const std::string& user_name,
                             const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess = {},
                             const RequestFail& onFail = {});
  static void UpdateCurrentUserCategroy(
      const NullableString& categroy,
      const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {});
  static void UpdateCurrentUserCustomGroup(
      const std::string& group, const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {});
  static void PureBindSnsAccount(const std::string& snsName, const std::string& authToken,
                                 const RequestSuccess<PureBindSnsAccountAPIOutput>& onSuccess = {},
                                 const RequestFail& onFail = {});
  static void BindSnsAccountAndUploadData(
      const std::string& snsName, const std::string& authToken, const std::string& name,
      const std::string& userId, const UploadData& data,
      const RequestSuccess<BindSnsAccountAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {});
  static void UnBindSnsAccount(const RequestSuccess<UnBindSnsAccountAPIOutput>& onSuccess = {},
                               const RequestFail& onFail = {});
  static void SyncTime(const RequestSuccess<SyncTimeAPIOutput>& onSuccess = {},
                       const RequestFail& onFail = {});

  // Coins and bonuses.
  static void DeductCoins(std::int64_t coins, const std::string& reason,
                          const RequestSuccess<DeductCoinsAPIOutput>& onSuccess = {},
                          const RequestFail& onFail = {});
  static void WatchVideoForBonus(int coins,
                                 const RequestSuccess<WatchVideoAPIOutput>& onSuccess = {},
                                 const RequestFail& onFail = {});
  static void QueryBonusFeeds(const RequestSuccess<QueryBonusFeedOutput>& onSuccess = {},
                              const RequestFail& onFail = {});
  static void GetBonusReward(std::int64_t bonusTimestamp,
                             const RequestSuccess<GetRewardOutput>& onSuccess = {},
                             const RequestFail& onFail = {});
  static void CheckIn(const RequestSuccess<CheckInOutput>& onSuccess = {},
                      const RequestFail& onFail = {});

  // Support.
  static void FeedbackMessage(const std::string& deviceModel, const std::string& message,
                              const RequestSuccess<FeedbackMessageOutput>& onSuccess = {},
                              const RequestFail& onFail = {});
  static void FeedbackAllRecord(const RequestSuccess<FeedbackAllRecordOutput>& onSuccess = {},
                                const RequestFail& onFail = {});
  static void FeedbackRefreshRecord(
      const RequestSuccess<FeedbackRefreshRecordOutput>& onSuccess = {},
      const RequestFail& onFail = {});

  // Saved games. With an empty `snsId` or `authToken` nothing is sent and nothing called back.
  static void UploadUserData(const std::string& snsId, const std::string& userName,
                             const UploadData& data,
                             const RequestSuccess<UploadGameRecordOutput>& onSuccess = {},
                             const RequestFail& onFail = {});
  /// `ToJsonTree` makes `data` of any record. `checkOnly` has no effect.
  static void UploadUserData(const JsonValue& data,
                             const RequestSuccess<LoadUserDataAPIOutput>& onSuccess = {},
                             const RequestFail& onFail = {}, bool checkOnly = false);
  static void QueryUserSummaryData(
      const std::string& userName, const std::string& snsName, const std::string& authToken,
      const RequestSuccess<FindHistoryGameRecordAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {});
  static void QueryUserFullData(
      const std::string& userName, const std::string& snsName, const std::string& authToken,
      const RequestSuccess<FindHistoryGameRecordAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {});

  // Timed events. Only the score update and the plain leaderboard send `sub_event_id`.
  static void FetchGameEventInfo(const RequestSuccess<EventFeedsAPIOutput>& onSuccess = {},
                                 const RequestFail& onFail = {});
  static void FetchSpecificEventInfo(const std::string& event_id,
                                     const RequestSuccess<EventCurrentEventInfo>& onSuccess = {},
                                     const RequestFail& onFail = {},
                                     const NullableString& sub_event_id = {});
  static void CheckInEventWinner(const std::string& event_id,
                                 const RequestSuccess<EventWinnerAPIOutput>& onSuccess = {},
                                 const RequestFail& onFail = {});
  static void UpdateUserScoreInGameEvent(
      const std::string& event_id, const std::string& score_number_part,
      const std::string& score_unit_part,
      const RequestSuccess<EventUpdateScoreAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {}, const NullableString& sub_event_id = {});
  static void ClaimEventReward(const std::string& eventId,
                               const RequestSuccess<RewardUpdateOutput>& onSuccess = {},
                               const RequestFail& onFail = {});
  static void FetchLeaderBoardInfo(const std::string& event_id,
                                   const RequestSuccess<LeaderBoardAPIOutput>& onSuccess = {},
                                   const RequestFail& onFail = {},
                                   const NullableString& sub_event_id = {});
  static void FetchFacebookFriendsLeaderBoardInfo(
      const std::string& event_id, const std::string& authToken,
      const RequestSuccess<FacebookLeaderBoardAPIOutput>& onSuccess = {},
      const RequestFail& onFail = {}, const NullableString& sub_event_id = {});

  // The wallet; replies go to `PelkCardsDataCache`.
  static void RefreshRedeemAndWalletCard(
      const RequestSuccess<PelkRefreshWalletCardsOutput>& onSuccess = {},
      const RequestFail& onFail = {});
  static void RedeemCard(const std::string& cardType, const std::string& worth,
                         const std::string& curreny,
                         const RequestSuccess<PelkRedeemCardOutput>& onSuccess = {},
                         const RequestFail& onFail = {});
  static void FetchWalletCardCode(int card_timestamp,
                                  const RequestSuccess<PelkWalletCardCodeOutput>& onSuccess = {},
                                  const RequestFail& onFail = {});
};

}  // namespace tarsel
