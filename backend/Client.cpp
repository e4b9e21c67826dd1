#include "backend/Client.h"

#include <type_traits>

#include "ads_analytics/mediation/MediationAppsflyerService.h"
#include "backend/config/PelkConfigCache.h"
#include "backend/request/PelkClientRequest.h"
#include "backend/wallet/PelkCardsDataCache.h"
#include "platform/base/Log.h"

namespace tarsel {
namespace {

// Both wrappers are always given, so a reply is read and a failure logged even if nobody listens.
template <class Operation, class Input, class Output>
void Send(PelkClientRequest<Operation, Input, Output>& request,
          const RequestSuccess<Output>& onSuccess, const RequestFail& onFail,
          void (*applyToCaches)(const std::type_identity_t<Output>&) = nullptr) {
  request.Request(
      [=](const std::optional<Output>& reply) {
        if (reply && applyToCaches) applyToCaches(*reply);
        if (onSuccess) onSuccess(reply);
      },
      [=](const NetworkError& error) {
        if (onFail) onFail(error);
      });
}

void SendCurrentUser(const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess,
                     const RequestFail& onFail) {
  PelkClientRequest<UpdateCurrentUserAPIOperation, UpdateCurrentUserAPIInput,
                    UpdateCurrentUserAPIOutput>
      request;
  Send(request, onSuccess, onFail);
}

void ApplyLogin(const LoginAPOutput& reply) {
  PelkUserInfoCache::Instance().ReloadUser(reply.user);
  PelkConfigCache::Instance().ReloadConfig(reply.remote_config);
}

void ReloadUser(const UserReply& reply) { PelkUserInfoCache::Instance().ReloadUser(reply.user); }

template <class Output>
void UpdateCoins(const Output& reply) {
  PelkUserInfoCache::Instance().UpdateCoinsInfo(reply.user);
}

void ApplyWalletRefresh(const PelkRefreshWalletCardsOutput& reply) {
  PelkCardsDataCache& cards = PelkCardsDataCache::Instance();
  cards.LoadConfig(reply.available_currency_list, reply.available_card_type_list);
  cards.LoadCardsInfo(reply.card_list, reply.wallet);
}

void ApplyRedemption(const PelkRedeemCardOutput& reply) {
  UpdateCoins(reply);
  PelkCardsDataCache::Instance().LoadCardsInfo(reply.card_list, reply.wallet);
}

void ApplyCardCode(const PelkWalletCardCodeOutput& reply) {
  PelkCardsDataCache::Instance().UpdateWalletCardCode(reply);
}

}  // namespace

void Client::SetClientName(const std::string& clientName) {
  baseInfo.pelk_client_name = clientName;
  PelkAPIBaseHelper::ConfigAPIBaseInfo(baseInfo);
}

void Client::Login(const std::string& custom_group, const RequestSuccess<LoginAPOutput>& onSuccess,
                   const RequestFail& onFail) {
  PelkDeviceCommonInfoFetcher::StartFetch(
      [=](bool) { LoginAfterFetchDeviceInfo(custom_group, onSuccess, onFail); });
}

void Client::LoginAfterFetchDeviceInfo(const std::string& custom_group,
                                       const RequestSuccess<LoginAPOutput>& onSuccess,
                                       const RequestFail& onFail) {
  Log::Info("PelkClient will login");
  PelkClientRequest<LoginAPIOperation, LoginAPInput, LoginAPOutput> request;
  MediationAppsflyerService& attribution = MediationAppsflyerService::Instance();
  LoginInputUserInfo& user = request.API->input.user;
  user.category = attribution.GetUserCategory();
  user.campaign_id = attribution.GetCampaignID();
  user.af_channel = attribution.GetAfChannel();
  user.media_source = attribution.GetMediaSource();
  user.custom_group = custom_group;
  Send(request, onSuccess, onFail, ApplyLogin);
}

void Client::PostAppsflyerInfo(const NullableString& appflyerInfo,
                               const RequestSuccess<AppflyerAPOutput>& onSuccess,
                               const RequestFail& onFail) {
  PelkClientRequest<AppflyerAPIOperation, AppflyerAPInput, AppflyerAPOutput> request;
  request.API->input.appsflyer_info = appflyerInfo;
  Send(request, onSuccess, onFail);
}

void Client::UpdateUserName(const std::string& user_name,
                            const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess,
                            const RequestFail& onFail) {
  PelkUserInfoCache::Instance().CurrentUser().user_name = user_name;
  SendCurrentUser(onSuccess, onFail);
}

void Client::UpdateCurrentUserCategroy(const NullableString& categroy,
                                       const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess,
                                       const RequestFail& onFail) {
  PelkUserInfoCache::Instance().CurrentUser().category = categroy;
  SendCurrentUser(onSuccess, onFail);
}

void Client::UpdateCurrentUserCustomGroup(
    const std::string& group, const RequestSuccess<UpdateCurrentUserAPIOutput>& onSuccess,
    const RequestFail& onFail) {
  PelkUserInfoCache::Instance().CurrentUser().custom_group = group;
  SendCurrentUser(onSuccess, onFail);
}

void Client::PureBindSnsAccount(const std::string& snsName, const std::string& authToken,
                                const RequestSuccess<PureBindSnsAccountAPIOutput>& onSuccess,
                                const RequestFail& onFail) {
  PelkClientRequest<PureBindSnsAccountAPIOperation, PureBindSnsAccountAPIInput,
                    PureBindSnsAccountAPIOutput>
      request;
  request.API->input.sns_name = snsName;
  request.API->input.auth_token = authToken;
  Send(request, onSuccess, onFail, ReloadUser);
}

void Client::BindSnsAccountAndUploadData(const std::string& snsName, const std::string& authToken,
                                         const std::string& name, const std::string& userId,
                                         const UploadData& data,
                                         const RequestSuccess<BindSnsAccountAPIOutput>& onSuccess,
                                         const RequestFail& onFail) {
  PelkClientRequest<BindSnsAccountAPIOperation, BindSnsAccountAPIInput, BindSnsAccountAPIOutput>
      request;
  request.API->operation.ConfigUserId(userId);
  request.API->input.sns_name = snsName;
  request.API->input.auth_token = authToken;
  request.API->input.name = name;
  request.API->input.data = data;
  Send(request, onSuccess, onFail, ReloadUser);
}

void Client::UnBindSnsAccount(const RequestSuccess<UnBindSnsAccountAPIOutput>& onSuccess,
                              const RequestFail& onFail) {
  PelkClientRequest<UnBindSnsAccountAPIOperation, UnBindSnsAccountAPIInput,
                    UnBindSnsAccountAPIOutput>
      request;
  Send(request, onSuccess, onFail);
}

void Client::SyncTime(const RequestSuccess<SyncTimeAPIOutput>& onSuccess,
                      const RequestFail& onFail) {
  PelkClientRequest<SyncTimeAPIOperation, SyncTimeAPIInput, SyncTimeAPIOutput> request;
  Send(request, onSuccess, onFail);
}

void Client::DeductCoins(std::int64_t coins, const std::string& reason,
                         const RequestSuccess<DeductCoinsAPIOutput>& onSuccess,
                         const RequestFail& onFail) {
  PelkClientRequest<DeductCoinsAPIOperation, DeductCoinsAPIInput, DeductCoinsAPIOutput> request;
  request.API->input.cost_coins = coins;
  request.API->input.reason = reason;
  Send(request, onSuccess, onFail, UpdateCoins<DeductCoinsAPIOutput>);
}

void Client::WatchVideoForBonus(int coins, const RequestSuccess<WatchVideoAPIOutput>& onSuccess,
                                const RequestFail& onFail) {
  PelkClientRequest<WatchVideoAPIOperation, WatchVideoAPIInput, WatchVideoAPIOutput> request;
  request.API->input.game_reward = coins;
  Send(request, onSuccess, onFail, UpdateCoins<WatchVideoAPIOutput>);
}

void Client::QueryBonusFeeds(const RequestSuccess<QueryBonusFeedOutput>& onSuccess,
                             const RequestFail& onFail) {
  PelkClientRequest<QueryBonusFeedOperation, QueryBonusFeedInput, QueryBonusFeedOutput> request;
  Send(request, onSuccess, onFail);
}

void Client::GetBonusReward(std::int64_t bonusTimestamp,
                            const RequestSuccess<GetRewardOutput>& onSuccess,
                            const RequestFail& onFail) {
  PelkClientRequest<GetRewardOperation, GetRewardInput, GetRewardOutput> request;
  request.API->input.bonus_timestamp = bonusTimestamp;
  Send(request, onSuccess, onFail);
}

void Client::CheckIn(const RequestSuccess<CheckInOutput>& onSuccess, const RequestFail& onFail) {
  PelkClientRequest<CheckInOperation, CheckInInput, CheckInOutput> request;
  Send(request, onSuccess, onFail);
}

void Client::FeedbackMessage(const std::string& deviceModel, const std::string& message,
                             const RequestSuccess<FeedbackMessageOutput>& onSuccess,
                             const RequestFail& onFail) {
  PelkClientRequest<FeedbackMessageOperation, FeedbackMessageInput, FeedbackMessageOutput> request;
  request.API->input.device_model = deviceModel;
  request.API->input.message = message;
  Send(request, onSuccess, onFail);
}

void Client::FeedbackAllRecord(const RequestSuccess<FeedbackAllRecordOutput>& onSuccess,
                               const RequestFail& onFail) {
  PelkClientRequest<FeedbackAllRecordOperation, FeedbackAllRecordInput, FeedbackAllRecordOutput>
      request;
  Send(request, onSuccess, onFail);
}

void Client::FeedbackRefreshRecord(const RequestSuccess<FeedbackRefreshRecordOutput>& onSuccess,
                                   const RequestFail& onFail) {
  PelkClientRequest<FeedbackRefreshRecordOperation, FeedbackRefreshRecordInput,
                    FeedbackRefreshRecordOutput>
      request;
  Send(request, onSuccess, onFail);
}

void Client::UploadUserData(const std::string& snsId, const std::string& userName,
                            const UploadData& data,
                            const RequestSuccess<UploadGameRecordOutput>& onSuccess,
                            const RequestFail& onFail) {
  if (snsId.empty()) return;
  PelkClientRequest<UploadGameRecordOperation, UploadGameRecordInput, UploadGameRecordOutput>
      request;
  request.API->input.sns_id = snsId;
  request.API->input.name = userName;
  request.API->input.data = data;
  Send(request, onSuccess, onFail);
}

void Client::UploadUserData(const JsonValue& data,
                            const RequestSuccess<LoadUserDataAPIOutput>& onSuccess,
                            const RequestFail& onFail, bool /*checkOnly*/) {
  PelkClientRequest<LoadUserDataAPIOperation, LoadUserDataAPIInput, LoadUserDataAPIOutput> request;
  request.API->input.data = data;
  Send(request, onSuccess, onFail);
}

void Client::QueryUserSummaryData(const std::string& userName, const std::string& snsName,
                                  const std::string& authToken,
                                  const RequestSuccess<FindHistoryGameRecordAPIOutput>& onSuccess,
                                  const RequestFail& onFail) {
  if (authToken.empty()) return;
  PelkClientRequest<FindHistoryGameRecordAPIOperation, FindHistoryGameRecordAPIInput,
                    FindHistoryGameRecordAPIOutput>
      request;
  request.API->operation.QueryUserSummaryData(userName, snsName, authToken);
  Send(request, onSuccess, onFail);
}

void Client::QueryUserFullData(const std::string& userName, const std::string& snsName,
                               const std::string& authToken,
                               const RequestSuccess<FindHistoryGameRecordAPIOutput>& onSuccess,
                               const RequestFail& onFail) {
  if (authToken.empty()) return;
  PelkClientRequest<FindHistoryGameRecordAPIOperation, FindHistoryGameRecordAPIInput,
                    FindHistoryGameRecordAPIOutput>
      request;
  request.API->operation.QueryUserFullData(userName, snsName, authToken);
  Send(request, onSuccess, onFail);
}

void Client::FetchGameEventInfo(const RequestSuccess<EventFeedsAPIOutput>& onSuccess,
                                const RequestFail& onFail) {
  PelkClientRequest<EventFeedsAPIOperation, EventFeedsAPInput, EventFeedsAPIOutput> request;
  Send(request, onSuccess, onFail);
}

void Client::FetchSpecificEventInfo(const std::string& event_id,
                                    const RequestSuccess<EventCurrentEventInfo>& onSuccess,
                                    const RequestFail& onFail,
                                    const NullableString& /*sub_event_id*/) {
  PelkClientRequest<EventSpecificAPIOperation, EventSpecificAPInput, EventCurrentEventInfo> request;
  request.API->operation.ConfigLeaderBoardPath(event_id);
  Send(request, onSuccess, onFail);
}

void Client::CheckInEventWinner(const std::string& event_id,
                                const RequestSuccess<EventWinnerAPIOutput>& onSuccess,
                                const RequestFail& onFail) {
  PelkClientRequest<EventWinnerAPIOperation, EventWinnerAPInput, EventWinnerAPIOutput> request;
  request.API->operation.ConfigEventWinnerPath(event_id);
  Send(request, onSuccess, onFail);
}

void Client::UpdateUserScoreInGameEvent(const std::string& event_id,
                                        const std::string& score_number_part,
                                        const std::string& score_unit_part,
                                        const RequestSuccess<EventUpdateScoreAPIOutput>& onSuccess,
                                        const RequestFail& onFail,
                                        const NullableString& sub_event_id) {
  PelkClientRequest<EventUpdateScoreAPIOperation, EventUpdateScoreAPInput,
                    EventUpdateScoreAPIOutput>
      request;
  request.API->input.event_id = event_id;
  request.API->input.score_number_part = score_number_part;
  request.API->input.score_unit_part = score_unit_part;
  request.API->input.sub_event_id = sub_event_id;
  Send(request, onSuccess, onFail);
}

void Client::ClaimEventReward(const std::string& eventId,
                              const RequestSuccess<RewardUpdateOutput>& onSuccess,
                              const RequestFail& onFail) {
  PelkClientRequest<RewardUpdateOperation, RewardUpdateInput, RewardUpdateOutput> request;
  request.API->input.event_id = eventId;
  Send(request, onSuccess, onFail);
}

void Client::FetchLeaderBoardInfo(const std::string& event_id,
                                  const RequestSuccess<LeaderBoardAPIOutput>& onSuccess,
                                  const RequestFail& onFail, const NullableString& sub_event_id) {
  PelkClientRequest<LeaderBoardAPIOperation, LeaderBoardAPInput, LeaderBoardAPIOutput> request;
  request.API->operation.ConfigLeaderBoardPath(event_id, sub_event_id);
  Send(request, onSuccess, onFail);
}

void Client::FetchFacebookFriendsLeaderBoardInfo(
    const std::string& event_id, const std::string& authToken,
    const RequestSuccess<FacebookLeaderBoardAPIOutput>& onSuccess, const RequestFail& onFail,
    const NullableString& /*sub_event_id*/) {
  PelkClientRequest<FacebookLeaderBoardAPIOperation, FacebookLeaderBoardAPInput,
                    FacebookLeaderBoardAPIOutput>
      request;
  request.API->input.auth_token = authToken;
  request.API->input.event_id = event_id;
  Send(request, onSuccess, onFail);
}

void Client::RefreshRedeemAndWalletCard(
    const RequestSuccess<PelkRefreshWalletCardsOutput>& onSuccess, const RequestFail& onFail) {
  PelkClientRequest<PelkRefreshWalletCardsOperation, PelkRefreshWalletCardsInput,
                    PelkRefreshWalletCardsOutput>
      request;
  Send(request, onSuccess, onFail, ApplyWalletRefresh);
}

void Client::RedeemCard(const std::string& cardType, const std::string& worth,
                        const std::string& curreny,
                        const RequestSuccess<PelkRedeemCardOutput>& onSuccess,
                        const RequestFail& onFail) {
  PelkClientRequest<PelkRedeemCardOperation, PelkRedeemCardInput, PelkRedeemCardOutput> request;
  request.API->input.card_type = cardType;
  request.API->input.worth = worth;
  request.API->input.currency = curreny;
  Send(request, onSuccess, onFail, ApplyRedemption);
}

void Client::FetchWalletCardCode(int card_timestamp,
                                 const RequestSuccess<PelkWalletCardCodeOutput>& onSuccess,
                                 const RequestFail& onFail) {
  PelkClientRequest<PelkWalletCardCodeOperation, PelkWalletCardCodeInput, PelkWalletCardCodeOutput>
      request;
  request.API->input.card_timestamp = card_timestamp;
  Send(request, onSuccess, onFail, ApplyCardCode);
}

}  // namespace tarsel
